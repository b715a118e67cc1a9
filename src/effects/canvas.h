#pragma once

#include "app/basics.h"

namespace zibbo {

struct Assets;
class Sounds;

/// Where an effect is drawn, and with what. An effect is one call: it adds a single untouchable
/// node to the layer, plays, and removes that node again, or goes with the layer. It only shows
/// something; the game's state is the caller's business. Points are in the layer's space, and a
/// `type` is a piece type code.
struct Canvas {
    Node& layer;
    const Assets& assets;
    Sounds& sounds;

    /// The node of a new effect.
    Node& begin(Vec2 origin = {}) const {
        Node& effect = layer.add();
        effect.position = origin;
        effect.touchable = false;
        return effect;
    }
};

}  // namespace zibbo
