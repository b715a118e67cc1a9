#pragma once

#include "board/rules/state.h"

namespace zibbo::rules {

/// Two pieces trading places. The order matters: a combination of two blasters goes off around
/// `to`, where the piece that the player moved comes to stand.
struct Swap {
    Cell from;
    Cell to;

    friend bool operator==(const Swap&, const Swap&) = default;
};

using Swaps = FixedVector<Swap, 2 * kMaxCells>;

enum class SwapResult {
    /// It makes a run or a combination.
    accepted,
    /// It makes neither, and stands because it was free.
    accepted_free,
    /// It makes neither, and the board is as it was.
    taken_back,
};

/// Whether the cells are neighbours on the board and both pieces are movable.
bool check_if_swappable(const Grid& grid, Swap swap);

/// Makes a swappable swap on a settled board. One that stands counts a move, arms its combination
/// and sets `is_swapping`; nothing is cleared until the next step.
SwapResult make_swap(State& state, Swap swap, bool free_swap = false);

/// Every swap that would be accepted, each pair once, rightward or downward.
Swaps available_swaps(const Grid& grid);

}  // namespace zibbo::rules
