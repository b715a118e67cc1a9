#pragma once

#include "board/rules/grid.h"
#include "effects/canvas.h"

namespace zibbo {

class Board;

/// A paid booster and the piece that the player has just tapped with it. Play goes on during the
/// flight, so the piece may have moved or gone when it lands. Each strike ends by calling `done`.
struct Strike {
    Board& board;
    Canvas canvas;
    rules::Target target;
    /// The top-left corner of the booster's button.
    Vec2 button;
    Action refund;
    Action done;
};

/// Is wasted on a piece that is no booger and has no ice under it.
void run_fire_animation(const Strike& strike);
/// Is refunded on a piece that is not tied.
void run_sword_animation(const Strike& strike);
void run_bomb_animation(const Strike& strike);

}  // namespace zibbo
