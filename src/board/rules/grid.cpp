/*
 * Keeps pieces and ice by cell and applies gravity. Lookups scan the cells for an id, so there is
 * no index to update when a piece moves. `add_piece` numbers from 1 because 0 is `PieceId::none`.
 * Empty a cell before calling `affect_above` on it, or use `settle` for the whole board.
 */
#include "board/rules/grid.h"

#include <algorithm>
#include <utility>

namespace zibbo::rules {

Grid::Grid(int cols, int rows) : cols_(cols), rows_(rows) {
    assert(cols > 0 && cols <= kMaxSide && rows > 0 && rows <= kMaxSide);
}

Piece& Grid::add_piece(Cell cell, PieceType type) {
    Piece& piece = (*this)[cell];
    assert(piece.is_empty());
    piece = {.id = PieceId{++pieces_made_}, .type = type};
    // Both enums list the atomic members in the same order, so `atomic_green`, at offset 3, gets
    // the kind of that name.
    if (piece.is_atomic()) {
        piece.bonus = nth_from(Special::atomic_red, index_from(PieceType::atomic_red, type));
    }
    return piece;
}

std::optional<Cell> Grid::find(PieceId id) const {
    if (id == PieceId::none) return std::nullopt;
    for (const Cell cell : cells()) {
        if ((*this)[cell].id == id) return cell;
    }
    return std::nullopt;
}

std::optional<Cell> Grid::follow(Target target) const {
    for (Cell cell = target.cell; cell.row < rows_; ++cell.row) {
        if ((*this)[cell].id == target.id) return cell;
    }
    return std::nullopt;
}

bool Grid::is_full() const {
    for (const Cell cell : cells()) {
        if ((*this)[cell].is_empty()) return false;
    }
    return true;
}

int Grid::iced_cells(int layers) const {
    return static_cast<int>(std::ranges::count_if(ice_, [=](int ice) { return ice >= layers; }));
}

// `landing` never goes back down, which keeps the pieces in order. With A, a hole, B and an empty
// cell from the top, B swaps into row 3, the hole is skipped, and A lands in row 2, where B stood.
void Grid::affect_above(Cell emptied) {
    Cell landing = emptied;
    for (Cell cell = emptied + kUp; cell.row >= 0; --cell.row) {
        if (!(*this)[cell].is_movable()) continue;
        while (landing != cell && !(*this)[landing].is_empty()) --landing.row;
        std::swap((*this)[landing], (*this)[cell]);
    }
}

void Grid::settle() {
    for (int col = 0; col < cols_; ++col) affect_above({col, rows_ - 1});
}

}  // namespace zibbo::rules
