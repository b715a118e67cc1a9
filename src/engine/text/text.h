#pragma once

#include <memory>
#include <string>

#include "engine/display/node.h"
#include "engine/text/font.h"

namespace engine {

/// Text in a box whose top-left corner is the node's origin, set as `typeset` describes: it is
/// never cut. It lets touches through unless it is made touchable.
class Text : public Node {
public:
    Text(Stage& stage, std::shared_ptr<const Font> font, Vec2 box, std::string_view text = {});

    const std::string& text() const { return text_; }
    void set_text(std::string_view text);
    void set_number(long long number) { set_text(std::to_string(number)); }

protected:
    std::optional<Rect> content_area() const override { return Rect{{}, box_}; }
    void draw_content(DrawList& list, const Paint& paint) const override;

private:
    std::shared_ptr<const Font> font_;
    Vec2 box_;
    std::string text_;
    std::vector<PlacedGlyph> glyphs_;
};

}  // namespace engine
