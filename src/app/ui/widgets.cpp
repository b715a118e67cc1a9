/*
 * Adds pictures, texts and buttons to a parent node, already placed. Each helper returns a
 * reference to the new child, so that a caller can go on to scale it or attach a handler.
 */
#include "app/ui/widgets.h"

namespace zibbo {

Image& add_image(Node& parent, const Texture& texture, Vec2 top_left) {
    auto& image = parent.add<Image>(texture);
    image.position = top_left;
    return image;
}

Image& add_centred(Node& parent, const Texture& texture, Vec2 centre) {
    Image& image = add_image(parent, texture, centre);
    image.centre_pivot();
    return image;
}

// It has the size of the stage but stays at the parent's origin, so the parent must stand unscaled
// at the stage's top-left corner for the veil to cover everything.
Rectangle& add_veil(Node& parent, float alpha, Colour colour) {
    return parent.add<Rectangle>(kStageSize, colour, alpha);
}

Text& add_text(Node& parent, const CoreSlots& core, const Rect& box, std::string_view text) {
    auto& field = parent.add<Text>(core.font3, box.size(), text);
    // The size went to the text above, so only the box's corner is left to apply.
    field.position = box.min;
    return field;
}

Text& add_number(Node& parent, const CoreSlots& core, const Rect& box, long long number) {
    return add_text(parent, core, box, std::to_string(number));
}

Button& add_button(Node& parent, const engine::ButtonLook& look, Vec2 centre) {
    auto& button = parent.add<Button>(look);
    button.centre_pivot().position = centre;
    return button;
}

Button& add_ok_button(Node& parent, const CoreSlots& core, Vec2 centre) {
    return add_button(parent, {.up = core.btn_ok_up, .down = core.btn_ok_down}, centre);
}

Button& add_x_button(Node& parent, const CoreSlots& core, Vec2 centre) {
    return add_button(parent, {.up = core.x}, centre);
}

}  // namespace zibbo
