#pragma once

#include <optional>

#include "board/rules/listener.h"
#include "board/rules/state.h"
#include "board/rules/swaps.h"

/// The way from a swap back to rest. Whenever the board is still, `next_step` does what is due;
/// after its pause comes `continue_sweep` for as long as a sweep runs, and then `add_new_pieces`.
/// The driver walks this way on the clock, and `play_to_rest` walks it at once.
namespace zibbo::rules {

/// Collects a drop item that a refill has brought down, or else makes the resolution step that a
/// swap, a refill or a queued special is waiting for. Only a resolution step asks for a pause.
std::optional<Pause> next_step(State& state, Listener& listener);

/// One resolution step: the armed combination, else the first queued special, else the run pass.
Pause find_and_remove_matches(State& state, Listener& listener);

/// Fills every empty cell, each column from the bottom up, and sets `is_dropping` if there was
/// one. During a sweep it does nothing: the sweep's own refill follows.
void add_new_pieces(State& state, Listener& listener);

void play_to_rest(State& state, Listener& listener);

/// Makes the swap on a settled board and plays it to rest. A swap that is not allowed, or is
/// taken back, changes nothing and answers false.
bool play_swap(State& state, Swap swap, Listener& listener);
bool play_swap(State& state, Swap swap);

}  // namespace zibbo::rules
