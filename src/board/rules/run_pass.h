#pragma once

#include "board/rules/listener.h"
#include "board/rules/state.h"

namespace zibbo::rules {

/// The run pass: clears every run of plain pieces on a full board and queues the blasters in them.
/// However many long runs there are, one pass makes at most one blaster (from a run of four) and
/// one colour bomb (from a longer one). A pass that finds nothing to clear reports a possible move;
/// where there is none, the first ordinary piece that is worth swapping becomes a colour bomb.
Pause find_and_remove_matches_main(State& state, Listener& listener);

/// For a board that has changed and comes to rest without a run pass: it gets the same colour bomb
/// if no swap would be accepted.
void ensure_a_swap(State& state, Listener& listener);

}  // namespace zibbo::rules
