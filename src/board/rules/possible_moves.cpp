/*
 * Searches a board for one move to hint at. Colour bombs come first, because swapping one needs no
 * run; only then is each cell tried as the origin of every pattern, and the first fit ends the
 * search. The pieces are compared where they stand, without a trial swap.
 */
#include "board/rules/possible_moves.h"

#include <algorithm>

#include "board/rules/runs.h"

namespace zibbo::rules {
namespace {

/// Offsets from an origin: when the mover goes into the gap, it lines up with origin and partner.
struct Pattern {
    Cell partner;
    Cell gap;
    Cell mover;
};

constexpr Pattern kPatterns[] = {
    // The mover goes down,
    {{1, 0}, {-1, 0}, {-1, -1}},
    {{1, 0}, {2, 0}, {2, -1}},
    {{2, 0}, {1, 0}, {1, -1}},
    {{0, 1}, {0, -1}, {0, -2}},
    // up,
    {{1, 0}, {-1, 0}, {-1, 1}},
    {{1, 0}, {2, 0}, {2, 1}},
    {{2, 0}, {1, 0}, {1, 1}},
    {{0, 1}, {0, 2}, {0, 3}},
    // right,
    {{1, 0}, {-1, 0}, {-2, 0}},
    {{0, 1}, {0, -1}, {-1, -1}},
    {{0, 1}, {0, 2}, {-1, 2}},
    {{0, 2}, {0, 1}, {-1, 1}},
    // or left.
    {{1, 0}, {2, 0}, {3, 0}},
    {{0, 1}, {0, -1}, {1, -1}},
    {{0, 1}, {0, 2}, {1, 2}},
    {{0, 2}, {0, 1}, {1, 1}},
};

bool match_type(const Grid& grid, Cell cell, PieceType type) {
    return grid.contains(cell) && grid[cell].type == type && grid[cell].is_movable();
}

// The gap may hold any type, but its piece has to be movable, since it trades places with the
// mover. With the first pattern, an origin at column 3, row 4 needs its partner at column 4, row 4
// and its mover at column 2, row 3; one step down, the mover completes columns 2 to 4.
bool match_pattern(const Grid& grid, Cell origin, const Pattern& pattern) {
    const PieceType type = grid[origin].type;
    return is_cleared_by_runs(grid[origin]) && match_type(grid, origin + pattern.partner, type) &&
           grid.peek(origin + pattern.gap).is_movable() &&
           match_type(grid, origin + pattern.mover, type);
}

}  // namespace

Hint look_for_possibles(const Grid& grid) {
    for (const Cell cell : grid.cells()) {
        if (grid[cell].is_colour_bomb() && has_swap_partner(grid, cell)) return {cell};
    }
    for (const Cell origin : grid.cells()) {
        for (const Pattern& pattern : kPatterns) {
            if (match_pattern(grid, origin, pattern)) {
                return {origin, origin + pattern.partner, origin + pattern.mover};
            }
        }
    }
    return {};
}

bool has_swap_partner(const Grid& grid, Cell cell) {
    return grid[cell].is_movable() && std::ranges::any_of(kSides, [&](Cell side) {
               return grid.peek(cell + side).is_movable();
           });
}

}  // namespace zibbo::rules
