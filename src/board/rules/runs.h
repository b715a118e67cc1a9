#pragma once

#include "board/rules/grid.h"

namespace zibbo::rules {

inline constexpr int kShortestRun = 3;

/// A maximal line of three or more loose pieces of one type. Ropes, ice and special kinds play no
/// part, and crossing runs are not merged: the shared piece is in both.
struct Run {
    Cell start;
    /// `kRight` or `kDown`.
    Cell way;
    int length = 0;

    Cell operator[](int index) const { return start + way * index; }
};

using Runs = FixedVector<Run, 2 * kMaxSide*(kMaxSide / kShortestRun)>;

/// Horizontal runs from the top row down, then vertical runs from the left column on.
Runs look_for_matches(const Grid& grid);

/// Whether the run pass takes pieces like this one from their runs. Colour bombs and drop items
/// line up as well, but such a line stands for good: it lets no swap stand and makes no move.
inline bool is_cleared_by_runs(const Piece& piece) {
    return piece.is_plain();
}

/// Whether the board holds a run that the run pass would clear, as a swap needs to stand.
bool holds_clearable_run(const Grid& grid);

/// Whether the piece stands in a run that the run pass would clear.
bool is_in_run(const Grid& grid, Cell cell);

}  // namespace zibbo::rules
