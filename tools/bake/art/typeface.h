#pragma once

#include <map>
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

    /// From now on `character` looks and measures like `model`.
    void draw_as(char32_t character, char32_t model) { models_[character] = model; }

    Outline outline(char32_t character);
    double advance(std::u32string_view text);

private:
    void set_text(std::u32string_view characters);

    Image image_ = Image::transparent(1, 1);
    Canvas canvas_ = canvas_on(image_);
    TextLayout layout_;
    std::map<char32_t, char32_t> models_;
};

}  // namespace bake
