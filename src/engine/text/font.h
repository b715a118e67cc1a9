#pragma once

#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

/// A bitmap font over Latin-1: glyphs cut from one picture.
struct Font {
    struct Glyph {
        /// Within the font's picture.
        Rect source;
        /// From the pen, at the top of the line, to the glyph's top-left corner.
        Vec2 offset;
        float advance = 0;
    };

    Texture texture;
    float line_height = 0;
    std::array<std::optional<Glyph>, 256> glyphs;
    std::map<std::pair<unsigned char, unsigned char>, float> kerning;
};

struct PlacedGlyph {
    Rect area;
    Rect source;
};

/// Sets UTF-8 text in a box: wrapped at spaces, centred both ways, and shrunk as far as it takes
/// to fit. Bytes that are not UTF-8, and characters that the font lacks, show as a question mark.
std::vector<PlacedGlyph> typeset(const Font& font, std::string_view text, Vec2 box);

}  // namespace engine
