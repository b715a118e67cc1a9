#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <functional>
#include <optional>

#include "board/rules/cell.h"
#include "board/rules/piece.h"

namespace zibbo::rules {

/// A piece together with the cell where it stood when it was chosen.
struct Target {
    PieceId id = PieceId::none;
    Cell cell;
};

using Targets = FixedVector<Target, kMaxCells>;

/// The cells of a board with their pieces and the ice under them. A piece is stored in its cell
/// and nowhere else, so the two cannot disagree. Levels are square; tests use any rectangle.
class Grid {
public:
    Grid() = default;
    Grid(int cols, int rows);

    int cols() const { return cols_; }
    int rows() const { return rows_; }
    CellRange cells() const { return {cols_, rows_}; }
    bool contains(Cell cell) const {
        return cell.col >= 0 && cell.col < cols_ && cell.row >= 0 && cell.row < rows_;
    }

    Piece& operator[](Cell cell) { return pieces_[index_of(cell)]; }
    const Piece& operator[](Cell cell) const { return pieces_[index_of(cell)]; }
    /// Like `[]`, but any cell may be asked for: those off the board are empty.
    Piece peek(Cell cell) const { return contains(cell) ? (*this)[cell] : Piece{}; }

    /// Puts a new piece into an empty cell and gives it its id.
    Piece& add_piece(Cell cell, PieceType type);

    std::optional<Cell> find(PieceId id) const;
    /// The same for a piece that can only have fallen since it was chosen.
    std::optional<Cell> follow(Target target) const;
    Target target(Cell cell) const { return {(*this)[cell].id, cell}; }

    /// The pieces that pass `test`, in board order.
    template <typename Test>
    Targets select(Test test) const {
        Targets chosen;
        for (const Cell cell : cells()) {
            if (std::invoke(test, (*this)[cell])) chosen.push_back(target(cell));
        }
        return chosen;
    }

    bool is_full() const;

    int ice(Cell cell) const { return ice_[index_of(cell)]; }
    void set_ice(Cell cell, int layers) {
        ice_[index_of(cell)] = static_cast<std::uint8_t>(layers);
    }
    /// How many cells have at least `layers` of ice.
    int iced_cells(int layers = 1) const;

    /// Gravity: the movable pieces above `emptied` sink into the empty cells down to it, keeping
    /// their order and jumping whatever is fixed or tied.
    void affect_above(Cell emptied);
    /// The same for every column, down to its bottom cell.
    void settle();

private:
    int index_of(Cell cell) const {
        assert(contains(cell));
        return cell.col * kMaxSide + cell.row;
    }

    std::array<Piece, kMaxCells> pieces_{};
    std::array<std::uint8_t, kMaxCells> ice_{};
    int cols_ = 0;
    int rows_ = 0;
    std::uint32_t pieces_made_ = 0;
};

}  // namespace zibbo::rules
