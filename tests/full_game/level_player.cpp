/*
 * Plays a level through taps on the stage. A move is a swap that the game must count, followed by
 * a wait for the board to rest, so the next move is chosen from a settled grid.
 */
#include "full_game/level_player.h"

#include <stdexcept>

namespace zibbo::test {

void LevelPlayer::dismiss_intro() {
    player_.wait_until([this] {
        if (const Image* ok = player_.touchable("btn_ok")) player_.tap(centre_on_stage(*ok));
        return is_in_play();
    });
}

void LevelPlayer::swap(rules::Swap swap) {
    tap(swap.from);
    tap(swap.to);
}

void LevelPlayer::settle() {
    constexpr Seconds kLongestCascade = 5min;
    player_.wait_until([this] { return board().is_at_rest(); }, kLongestCascade);
}

void LevelPlayer::play(rules::Swap swap) {
    // The count is read before the swap, since an unchanged count afterwards is what shows a
    // refused one.
    const int used = state().num_moves_used;
    this->swap(swap);
    if (state().num_moves_used == used) throw std::runtime_error("the swap was not taken");
    settle();
}

void LevelPlayer::play_any_move() {
    const rules::Swaps swaps = rules::available_swaps(state().grid);
    if (swaps.empty()) throw std::runtime_error("there is no move to make");
    play(swaps[swaps.size() - 1]);
}

void LevelPlayer::charge_a_helper() {
    while (!player_.sees("btn_activate")) play_any_move();
}

}  // namespace zibbo::test
