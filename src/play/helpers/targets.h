#pragma once

#include "board/rules/grid.h"
#include "board/rules/random.h"

/// How the helpers choose their targets from a pool of pieces in board order.
namespace zibbo {

inline constexpr int kTargetsPerPower = 3;

/// One from each third of the pool, left to right; a small pool gives a piece more than once, and
/// an empty one gives none.
rules::Targets draw_from_thirds(const rules::Targets& pool, rules::Random& random);

/// Up to three different ones.
rules::Targets draw_distinct(const rules::Targets& pool, rules::Random& random);

/// The pieces that stand on ice, boogers included.
rules::Targets iced_pieces(const rules::Grid& grid);

}  // namespace zibbo
