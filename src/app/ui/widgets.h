#pragma once

#include <string_view>

#include "app/assets/slots.h"
#include "app/basics.h"
#include "engine/display/button.h"
#include "engine/display/image.h"
#include "engine/text/text.h"

/// The small pieces that screens and prompts are made of.
namespace zibbo {

/// A picture with its top-left corner at the position.
Image& add_image(Node& parent, const Texture& texture, Vec2 top_left = {});

/// A picture that stands, scales and turns by its centre. Its children are placed from its
/// top-left corner, which makes it the usual base of a banner or prompt.
Image& add_centred(Node& parent, const Texture& texture, Vec2 centre);

/// Covers the stage, and takes every touch meant for what lies under it.
Rectangle& add_veil(Node& parent, float alpha, Colour colour = engine::kBlack);

/// White text, centred in the box.
Text& add_text(Node& parent, const CoreSlots& core, const Rect& box, std::string_view text = {});
Text& add_number(Node& parent, const CoreSlots& core, const Rect& box, long long number);

/// Buttons stand, scale and turn by their centre.
Button& add_button(Node& parent, const engine::ButtonLook& look, Vec2 centre);
Button& add_ok_button(Node& parent, const CoreSlots& core, Vec2 centre);
Button& add_x_button(Node& parent, const CoreSlots& core, Vec2 centre);

}  // namespace zibbo
