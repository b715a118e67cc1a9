#pragma once

#include "app/assets/assets.h"
#include "app/ui/widgets.h"
#include "effects/canvas.h"
#include "engine/display/stage.h"
#include "engine/particles/emitter.h"

/// What the effects share among themselves.
namespace zibbo::pb {

constexpr bool is_colour(int type) {
    return type >= 1 && type <= 6;
}

inline const Texture& explode_picture(const GameSlots& slots, int type) {
    return is_colour(type) ? slots.explode[type - 1] : slots.explode_white;
}

/// A centred picture that adds its light to what lies under it.
inline Image& add_glow(Node& parent, const Texture& texture, Vec2 centre = {}) {
    Image& image = add_centred(parent, texture, centre);
    image.blend = Blend::add;
    return image;
}

}  // namespace zibbo::pb
