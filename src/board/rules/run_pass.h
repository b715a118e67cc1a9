#pragma once

#include "board/rules/listener.h"
#include "board/rules/state.h"

namespace zibbo::rules {

/// The run pass: clears every run of plain pieces on a full board and queues the blasters in them.
/// However many long runs there are, one pass makes at most one blaster (from a run of four) and
/// one colour bomb (from a longer one). A pass that finds no run sees to it that a move exists.
Pause find_and_remove_matches_main(State& state, Listener& listener);

/// Reports a possible move; where there is none, the first ordinary piece that can be swapped
/// becomes a colour bomb.
void ensure_possible_move(State& state, Listener& listener);

}  // namespace zibbo::rules
