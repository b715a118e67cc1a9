/*
 * Keeps a string together with its laid-out glyphs, so that layout is redone only when the text
 * changes and drawing merely maps each glyph into the atlas.
 */
#include "engine/text/text.h"

#include "engine/render/draw_list.h"

namespace engine {

Text::Text(Stage& stage, std::shared_ptr<const Font> font, Vec2 box, std::string_view text)
    : Node(stage), font_(std::move(font)), box_(box) {
    assert(font_);
    touchable = false;
    set_text(text);
}

void Text::set_text(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    glyphs_ = typeset(*font_, text_, box_);
}

void Text::draw_content(DrawList& list, const Paint& paint) const {
    const Picture* sheet = font_->texture.picture();
    if (!sheet) return;
    const Vec2 uv_size = sheet->uv.size();
    const Vec2 sheet_size = sheet->drawn.size();
    Transform to_uv{{uv_size.x / sheet_size.x, 0}, {0, uv_size.y / sheet_size.y}, {}};
    // Puts the trimmed corner at `uv.min`: with drawn x from 10 to 110 and uv from 0.2 to 0.4, the
    // origin is 0.18 and x 60 maps to 0.3.
    to_uv.origin = sheet->uv.min - to_uv.of_offset(sheet->drawn.min);
    for (const PlacedGlyph& glyph : glyphs_)
        list.add(*sheet->atlas, glyph.area, to_uv.of_rect(glyph.source), paint);
}

}  // namespace engine
