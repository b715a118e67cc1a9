#pragma once

#include <cstdint>
#include <vector>

#include "bake/art/rect.h"

namespace bake {

/// Premultiplied pixels, row by row, each 0xAARRGGBB: the layout of both Cairo and libwebp.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    static Image transparent(int width, int height);

    std::uint32_t& at(int x, int y) { return pixels[y * width + x]; }
    std::uint32_t at(int x, int y) const { return pixels[y * width + x]; }

    /// The smallest rectangle around all that is not transparent; empty if nothing is.
    Rect visible_bounds() const;

    Image cropped(const Rect& area) const;

    bool operator==(const Image&) const = default;
};

}  // namespace bake
