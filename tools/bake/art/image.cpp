/*
 * Creates blank images, finds the part of an image that shows and copies a part out.
 */
#include "bake/art/image.h"

#include <algorithm>

namespace bake {

Image Image::transparent(int width, int height) {
    // Widening before the multiplication keeps a large area from overflowing int.
    return {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
}

Rect Image::visible_bounds() const {
    int left = width;
    int top = height;
    int right = 0;
    int bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Colours are premultiplied, so a fully transparent pixel is zero as a whole.
            if (at(x, y) == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    // Any visible pixel makes right at least 1, so 0 means that none was found.
    return right == 0 ? Rect{} : Rect{left, top, right - left, bottom - top};
}

// The area has to lie within the image, as at() does not check its bounds.
Image Image::cropped(const Rect& area) const {
    Image part = transparent(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) part.at(x, y) = at(area.x + x, area.y + y);
    }
    return part;
}

}  // namespace bake
