/*
 * Finds runs by measuring stretches of one type along rows and columns. `scan_line` goes from
 * stretch to stretch to list the runs of a whole line, while `is_in_run` measures outwards from
 * one cell and so needs no scan of the board.
 */
#include "board/rules/runs.h"

#include <algorithm>

namespace zibbo::rules {
namespace {

/// How many pieces like the one at `start` stand in a line from it, itself included.
int reach(const Grid& grid, Cell start, Cell way) {
    const Piece& first = grid[start];
    if (!first.is_loose()) return 1;
    int length = 1;
    for (Cell next = start + way; grid.contains(next) && grid[next].type == first.type;
         next = next + way) {
        ++length;
    }
    return length;
}

void scan_line(const Grid& grid, Cell start, Cell way, Runs& runs) {
    while (grid.contains(start + way * (kShortestRun - 1))) {
        const int length = reach(grid, start, way);
        if (length >= kShortestRun) runs.push_back({start, way, length});
        // Going on behind the whole stretch reports four in a row as one run, not two overlapping
        // ones. `reach` is at least 1, so the loop moves on.
        start = start + way * length;
    }
}

}  // namespace

Runs look_for_matches(const Grid& grid) {
    Runs runs;
    for (int row = 0; row < grid.rows(); ++row) scan_line(grid, {0, row}, kRight, runs);
    for (int col = 0; col < grid.cols(); ++col) scan_line(grid, {col, 0}, kDown, runs);
    return runs;
}

bool holds_clearable_run(const Grid& grid) {
    return std::ranges::any_of(look_for_matches(grid),
                               [&](const Run& run) { return is_cleared_by_runs(grid[run.start]); });
}

bool is_in_run(const Grid& grid, Cell cell) {
    if (!is_cleared_by_runs(grid[cell])) return false;
    // Both reaches count the cell itself, hence the 1 taken off: two like pieces on the left and
    // one on the right give 3 + 2 - 1 = 4.
    return reach(grid, cell, kLeft) + reach(grid, cell, kRight) - 1 >= kShortestRun ||
           reach(grid, cell, kUp) + reach(grid, cell, kDown) - 1 >= kShortestRun;
}

}  // namespace zibbo::rules
