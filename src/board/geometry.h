#pragma once

#include "app/basics.h"
#include "board/rules/cell.h"

namespace zibbo {

using rules::Cell;

/// Where the cells lie on the stage. The board is centred across it and half a cell below its
/// middle, and a piece's position is the bottom centre of its cell.
class BoardGeometry {
public:
    BoardGeometry(int cols, int rows, float spacing)
        : spacing_(spacing), offset_(kStageCentre + Vec2{1 - cols, 3 - rows} * spacing / 2) {}

    /// The width and height of a cell.
    float spacing() const { return spacing_; }

    Vec2 position_of(Cell cell) const { return offset_ + Vec2{cell.col, cell.row} * spacing_; }
    Vec2 centre_of(Cell cell) const { return centre_above(position_of(cell)); }
    Vec2 corner_of(Cell cell) const { return position_of(cell) - Vec2{spacing_ / 2, spacing_}; }
    /// The centre of a piece that is drawn at `position`.
    Vec2 centre_above(Vec2 position) const { return position - Vec2{0, spacing_ / 2}; }

private:
    float spacing_;
    Vec2 offset_;
};

}  // namespace zibbo
