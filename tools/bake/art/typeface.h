#pragma once

#include <string>
#include <string_view>

#include "bake/art/canvas.h"

namespace bake {

/// An installed typeface at one size, unhinted and without ligatures.
class Typeface {
public:
    /// A character with the pen at the origin, on the baseline.
    struct Outline {
        std::string path;  ///< As SVG path data; empty for a space.
        Rect bounds;
    };

    /// Throws rather than let another family stand in for a missing one.
    Typeface(const std::string& face, double size);

    Outline outline(char32_t character);
    double advance(std::u32string_view text);

private:
    void set_text(std::u32string_view text);

    Image image_ = Image::transparent(1, 1);
    Canvas canvas_ = canvas_on(image_);
    TextLayout layout_;
};

}  // namespace bake
