#pragma once

#include "app/assets/slots.h"
#include "board/rules/piece.h"
#include "engine/display/clip.h"

namespace zibbo {

/// A still picture of a colour, the colour bomb or a drop item, for goal icons.
class Piece3 : public Clip {
public:
    Piece3(Stage& stage, const GameSlots& slots, rules::PieceType type)
        : Clip(stage, slots.piece3) {
        set_frame(rules::code_of(type) - 1);
    }
};

/// The ropes over a tied piece; the frame shown is the number of layers.
class Rope : public Clip {
public:
    Rope(Stage& stage, const GameSlots& slots, int layers) : Clip(stage, slots.ropes) {
        touchable = false;
        set_frame(layers);
    }
};

}  // namespace zibbo
