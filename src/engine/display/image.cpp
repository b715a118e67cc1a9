/*
 * Adds the content of the two simplest nodes to the draw list: a texture, or a plain area without
 * an atlas that takes its colour from the tint.
 */
#include "engine/display/image.h"

#include "engine/render/draw_list.h"

namespace engine {

void Image::draw_content(DrawList& list, const Paint& paint) const {
    list.add(texture, paint);
}

Rectangle::Rectangle(Stage& stage, Vec2 size, Colour colour, float opacity)
    : Node(stage), area_{{}, size} {
    tint = colour;
    alpha = opacity;
}

void Rectangle::draw_content(DrawList& list, const Paint& paint) const {
    list.add(AtlasId::none, area_, {}, paint);
}

}  // namespace engine
