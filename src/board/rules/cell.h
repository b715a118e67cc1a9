#pragma once

#include <array>
#include <cstdlib>

#include "board/rules/fixed_vector.h"

namespace zibbo::rules {

inline constexpr int kMaxSide = 9;
inline constexpr int kMaxCells = kMaxSide * kMaxSide;

/// A place on the board, or the way from one place to another. Column 0 is the left column and
/// row 0 the top row.
struct Cell {
    int col = 0;
    int row = 0;

    friend constexpr bool operator==(Cell, Cell) = default;
    friend constexpr Cell operator+(Cell a, Cell b) { return {a.col + b.col, a.row + b.row}; }
    friend constexpr Cell operator*(Cell way, int times) {
        return {way.col * times, way.row * times};
    }
};

using Cells = FixedVector<Cell, kMaxCells>;

inline constexpr Cell kDown{0, 1};
inline constexpr Cell kUp{0, -1};
inline constexpr Cell kLeft{-1, 0};
inline constexpr Cell kRight{1, 0};

/// In the order in which every rule visits a cell's neighbours.
inline constexpr std::array kSides{kDown, kUp, kLeft, kRight};

inline bool are_neighbours(Cell a, Cell b) {
    return std::abs(a.col - b.col) + std::abs(a.row - b.row) == 1;
}

/// The cells of a rectangle in board order: column by column from the left, each from the top.
class CellRange {
public:
    struct Iterator {
        Cell cell;
        int rows;

        Cell operator*() const { return cell; }
        void operator++() { cell = cell.row + 1 < rows ? cell + kDown : Cell{cell.col + 1, 0}; }
        bool operator==(const Iterator&) const = default;
    };

    CellRange(int cols, int rows) : cols_(cols), rows_(rows) {}

    Iterator begin() const { return {{0, 0}, rows_}; }
    Iterator end() const { return {{cols_, 0}, rows_}; }

private:
    int cols_;
    int rows_;
};

}  // namespace zibbo::rules
