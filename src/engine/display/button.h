#pragma once

#include "engine/display/image.h"

namespace engine {

/// The pictures of a button; a state that is left out shows `up`.
struct ButtonLook {
    Texture up;
    Texture down;
    Texture over;
    float pressed_scale = 0.95f;
    float hover_scale = 1.05f;
};

/// An image that answers the pointer by changing its picture and swelling or shrinking about its
/// centre. That is a matter of drawing only: its scale, bounds and touch area stay put. What a
/// press does is up to its touch handler.
class Button : public Image {
public:
    Button(Stage& stage, ButtonLook look) : Image(stage, look.up), look_(std::move(look)) {}

protected:
    void draw_content(DrawList& list, const Paint& paint) const override;
    void feel(const Touch& touch) override;

private:
    void show(const Texture& picture, float swell);

    ButtonLook look_;
    float swell_ = 1;
};

}  // namespace engine
