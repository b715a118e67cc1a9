#pragma once

#include "effects/canvas.h"

/// The silent flashes that mark pieces leaving the board, each in the colour of its `type`.
namespace zibbo::pb {

/// The pop of a single piece.
void new_three_skinny(const Canvas& canvas, Vec2 centre, int type);

void new_horizontal_blast(const Canvas& canvas, Vec2 centre, int type);
void new_vertical_blast(const Canvas& canvas, Vec2 centre, int type);
void new_diagonal_blast(const Canvas& canvas, Vec2 centre, int type);
void new_center_blast(const Canvas& canvas, Vec2 centre);

/// Six rings of colour, where a chocolate tile strikes.
void new_choco_splode(const Canvas& canvas, Vec2 centre);

}  // namespace zibbo::pb
