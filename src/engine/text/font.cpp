/*
 * Turns a string into glyph rectangles placed in a box. The text first becomes one-byte glyph
 * codes; wrapping, measuring and placing then all go through the same walk along a line, so they
 * agree on kerning and advances. Text is shrunk by enlarging the box in font units and wrapping
 * again until the lines fit, and only the final positions are scaled back.
 */
#include "engine/text/font.h"

#include <algorithm>
#include <string>

namespace engine {
namespace {

constexpr float kShrinkPerTry = 0.96f;

bool continues_character(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

/// One byte per character, each a line break or a glyph of the font.
std::string to_glyph_codes(const Font& font, std::string_view text) {
    std::string codes;
    for (std::size_t next = 0; next < text.size();) {
        const std::size_t first = next++;
        unsigned code = static_cast<unsigned char>(text[first]);
        if (code >= 0x80) {
            while (next < text.size() && continues_character(text[next])) ++next;
            const bool latin1 = next - first == 2 && (code == 0xC2 || code == 0xC3);
            // The low two bits of the lead byte become the top two of the code: C3 A9 gives 3 << 6
            // | 0x29, which is E9.
            code = latin1 ? (code & 3) << 6 | (text[first + 1] & 0x3F) : '?';
        }
        if (code != '\n' && !font.glyphs[code]) code = '?';
        // If the font has no question mark either, the character is dropped. Each code but a line
        // break thus has a glyph, which `walk` dereferences unchecked.
        if (code == '\n' || font.glyphs[code]) codes += static_cast<char>(code);
    }
    return codes;
}

/// Calls `visit(glyph, pen)` for each glyph of the line and returns the line's width.
float walk(const Font& font, std::string_view line, auto visit) {
    float pen = 0;
    unsigned char previous = 0;
    for (const unsigned char code : line) {
        if (const auto pair = font.kerning.find({previous, code}); pair != font.kerning.end())
            pen += pair->second;
        visit(*font.glyphs[code], pen);
        pen += font.glyphs[code]->advance;
        previous = code;
    }
    return pen;
}

float width_of(const Font& font, std::string_view line) {
    return walk(font, line, [](const Font::Glyph&, float) {});
}

/// A word that is wider than `width` gets a line to itself.
std::vector<std::string_view> wrap(const Font& font, std::string_view text, float width) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t length = 0;
        while (length < text.size() && text[length] != '\n') {
            const std::size_t word = text.find_first_not_of(' ', length);
            const std::size_t longer = std::min(text.find_first_of(" \n", word), text.size());
            // A line's first word is taken unmeasured; otherwise a word wider than the line would
            // never be used up and the outer loop would not end.
            if (length > 0 && width_of(font, text.substr(0, longer)) > width) break;
            length = longer;
        }
        lines.push_back(text.substr(0, length));
        // Spaces at the break are dropped, and so is a line break right behind them, which would
        // otherwise add an empty line.
        text.remove_prefix(std::min(text.find_first_not_of(' ', length), text.size()));
        if (text.starts_with('\n')) text.remove_prefix(1);
    }
    return lines;
}

bool fits(const Font& font, const std::vector<std::string_view>& lines, Vec2 room) {
    return static_cast<float>(lines.size()) * font.line_height <= room.y &&
           std::ranges::all_of(lines, [&](auto line) { return width_of(font, line) <= room.x; });
}

}  // namespace

std::vector<PlacedGlyph> typeset(const Font& font, std::string_view text, Vec2 box) {
    // Dividing such a box by the scale never makes room for text, so the loop below would not end.
    if (box.x <= 0 || box.y <= 0) return {};
    const std::string codes = to_glyph_codes(font, text);

    float scale = 1;
    std::vector<std::string_view> lines = wrap(font, codes, box.x);
    // One try at 0.96 makes a box 96 wide count as 100.
    while (!fits(font, lines, box / scale)) {
        scale *= kShrinkPerTry;
        lines = wrap(font, codes, box.x / scale);
    }

    std::vector<PlacedGlyph> placed;
    const Vec2 room = box / scale;
    float top = (room.y - static_cast<float>(lines.size()) * font.line_height) / 2;
    for (const std::string_view line : lines) {
        const float left = (room.x - width_of(font, line)) / 2;
        walk(font, line, [&](const Font::Glyph& glyph, float pen) {
            const Vec2 corner = Vec2{left + pen, top} + glyph.offset;
            placed.push_back({Rect::at(corner * scale, glyph.source.size() * scale), glyph.source});
        });
        top += font.line_height;
    }
    return placed;
}

}  // namespace engine
