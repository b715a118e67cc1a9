#pragma once

#include "effects/canvas.h"

/// The shots of the boosters and of the cannon. All but the fire take one second to arrive.
namespace zibbo::pb {

/// Falls from above the stage.
void new_bomb(const Canvas& canvas, Vec2 centre);
/// `foot` is the bottom centre of the target's cell.
void new_sword_booster2(const Canvas& canvas, Vec2 from, Vec2 foot);
/// Flares up at once.
void new_fire(const Canvas& canvas, Vec2 foot);
/// The only one with a sound of its own.
void new_cannon_fire(const Canvas& canvas, Vec2 mouth, Vec2 centre);

}  // namespace zibbo::pb
