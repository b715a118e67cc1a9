/*
 * Runs the rules one step at a time from a frame callback. `move_pieces` lets the picture move
 * first and asks for the next step only when it reports nothing in motion. The pause that comes
 * back goes to `wait_out`, which chains the stages of a sweep or hands over to `delay_to_move`,
 * whose end brings the new pieces.
 */
#include "board/step_driver.h"

#include <utility>

#include "board/rules/cascade.h"
#include "board/rules/run_pass.h"
#include "board/rules/sweeps.h"

namespace zibbo {

StepDriver::StepDriver(const Scope& owner, rules::State& state, BoardPicture& picture,
                       rules::Listener& listener)
    : scope_(owner), state_(state), picture_(picture), listener_(listener) {
    scope_.on_frame([this] { move_pieces(); });
}

bool StepDriver::is_still() const {
    return !please_wait() && !picture_.please_wait2() && !state_.is_dropping && !state_.is_swapping;
}

void StepDriver::find_and_remove_matches() {
    if (running_ && is_still()) wait_out(rules::find_and_remove_matches(state_, listener_));
}

void StepDriver::delay_to_move(Seconds pause) {
    paused_ = true;
    scope_.after(pause, [this] {
        paused_ = false;
        rules::add_new_pieces(state_, listener_);
    });
}

void StepDriver::move_pieces() {
    if (!running_ || please_wait()) return;
    if (picture_.move_pieces() || picture_.please_wait2()) return;

    if (const auto pause = rules::next_step(state_, listener_)) {
        wait_out(*pause);
    } else if (state_.is_settled() && std::exchange(moves_in_doubt_, false)) {
        rules::ensure_a_swap(state_, listener_);
    }
}

void StepDriver::wait_out(Seconds pause) {
    // An open sweep holds the board through `please_wait`, so of its pauses only the last sets
    // `paused_` and ends in a refill.
    if (state_.sweep) {
        scope_.after(pause, [this] { wait_out(rules::continue_sweep(state_, listener_)); });
    } else {
        delay_to_move(pause);
    }
}

}  // namespace zibbo
