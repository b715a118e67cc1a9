#pragma once

#include "effects/canvas.h"

/// Pictures that leave a piece for the counter that it feeds. `foot` is the bottom centre of the
/// piece's cell, and `icon` the top-left corner of a goal icon.
namespace zibbo::pb {

/// A higher `speed` makes a longer flight, so that pieces cleared together arrive in turn. A type
/// that is no colour flies as an orange.
void new_fruit(const Canvas& canvas, Vec2 foot, Vec2 icon, int type, float speed);
void new_ingredient(const Canvas& canvas, Vec2 foot, Vec2 icon, int type);

/// Both land 50 right of and 100 below `end`.
void new_collect_heart(const Canvas& canvas, Vec2 foot, Vec2 end, float spacing);
void new_collect_coin(const Canvas& canvas, Vec2 foot, Vec2 end);

/// Shows nothing for a number that has no picture.
void new_points(const Canvas& canvas, Vec2 foot, int points);

}  // namespace zibbo::pb
