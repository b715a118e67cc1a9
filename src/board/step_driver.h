#pragma once

#include "board/board_picture.h"
#include "board/rules/listener.h"

namespace zibbo {

/// Walks the rules' cascade on the clock: it moves the picture until it is still, has the rules
/// make their next step, sits out the pause that they ask for, and refills. Pauses may overlap;
/// the first to end releases the board, though never in the middle of a sweep.
class StepDriver {
public:
    StepDriver(const Scope& owner, rules::State& state, BoardPicture& picture,
               rules::Listener& listener);

    /// While it is off nothing starts to move and no step begins. Pauses and falls run out.
    void set_running(bool running) { running_ = running; }

    /// Nothing moves, pauses or waits to be resolved, though a special may still be queued.
    bool is_still() const;
    bool is_at_rest() const { return is_still() && state_.is_settled(); }

    /// Makes a resolution step now if the board is still; if not, one is on its way anyhow.
    void find_and_remove_matches();
    /// Pauses the board, and then refills it.
    void delay_to_move(Seconds pause);
    /// Has the next idle frame make sure that a move is left, after a change from outside.
    void recheck_moves() { moves_in_doubt_ = true; }

private:
    void move_pieces();
    void wait_out(Seconds pause);
    bool please_wait() const { return paused_ || state_.sweep.has_value(); }

    ChildScope scope_;
    rules::State& state_;
    BoardPicture& picture_;
    rules::Listener& listener_;
    bool running_ = true;
    bool paused_ = false;
    bool moves_in_doubt_ = false;
};

}  // namespace zibbo
