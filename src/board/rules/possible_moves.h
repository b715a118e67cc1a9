#pragma once

#include "board/rules/grid.h"

namespace zibbo::rules {

/// The cells to point out to an idle player.
using Hint = FixedVector<Cell, 5>;

/// The first move found: a colour bomb that can be swapped, or else the three plain pieces that one
/// swap would line up. Empty when there is none. Of those three only the first may be tied, so the
/// search misses some swaps that would be accepted, but never reports one that would be refused.
Hint look_for_possibles(const Grid& grid);

/// Whether the piece and at least one of its neighbours are free to trade places.
bool has_swap_partner(const Grid& grid, Cell cell);

}  // namespace zibbo::rules
