/*
 * Maps touch phases to a picture and a swell factor, which is applied only while drawing.
 */
#include "engine/display/button.h"

#include "engine/render/draw_list.h"

namespace engine {

void Button::draw_content(DrawList& list, const Paint& paint) const {
    Paint swollen = paint;
    // The offset keeps the centre fixed: at 0.95, a picture 100 wide starts at 2.5 and ends at
    // 97.5.
    swollen.transform =
        paint.transform * Transform{{swell_, 0}, {0, swell_}, texture.size() / 2 * (1 - swell_)};
    list.add(texture, swollen);
}

void Button::feel(const Touch& touch) {
    switch (touch.phase) {
        case Phase::began: return show(look_.down, look_.pressed_scale);
        case Phase::hover: return show(look_.over, look_.hover_scale);
        case Phase::ended:
        case Phase::left: return show(look_.up, 1);
        case Phase::moved: return;
    }
}

void Button::show(const Texture& picture, float swell) {
    // A default texture marks a state without a picture.
    texture = picture == Texture{} ? look_.up : picture;
    swell_ = swell;
}

}  // namespace engine
