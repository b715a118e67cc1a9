/*
 * Turns a font description into one SVG picture of glyphs, XML metrics that match it, and a
 * drawing for each requested copy. The Typesetter outlines the characters, packs their boxes,
 * writes each glyph to picture and metrics together and then adds kerning. Its two documents
 * travel through the cache as one archive, so they cannot come from different runs. The copies
 * share the picture and differ in group, sheet and density.
 */
#include "bake/art/font.h"

#include <cmath>

#include <fmt/format.h>

#include "bake/art/typeface.h"
#include "bake/atlas/packer.h"
#include "bake/support/archive.h"
#include "bake/support/error.h"
#include "bake/support/xml.h"

namespace bake {
namespace {

/// Part of the cache key: raise it when the same description comes to give another font.
constexpr std::string_view kRevision = "font 1";

// Space kept around each glyph's box while packing, so that neighbours do not touch. It is not
// part of the rectangle in the metrics.
constexpr int kGlyphGap = 1;
// Pairs whose kerning is smaller than this, in the units of the description, are left out of the
// metrics.
constexpr double kLeastKerning = 0.5;

// Runs from space to tilde and from U+00A0 to U+00FF, 95 + 96 = 191 characters. The control codes
// between the two ranges are skipped.
std::u32string latin1() {
    std::u32string characters;
    for (char32_t code = U' '; code <= U'~'; ++code) characters += code;
    for (char32_t code = U'\u00A0'; code <= U'ÿ'; ++code) characters += code;
    return characters;
}

double to_hundredths(double value) {
    return std::round(value * 100) / 100;
}

/// Lays out a font's glyphs, and writes the picture and the metrics to match.
class Typesetter {
public:
    // The typeface's size is read through number(), which uses description_, so that member has to
    // be declared before typeface_. Substitutions are registered here, before any glyph is
    // outlined or measured.
    Typesetter(pugi::xml_node description, const std::string& name)
        : description_(description), typeface_(required_text(description, "face"), number("size")) {
        for (const pugi::xml_node glyph : description.children("glyph")) {
            typeface_.draw_as(static_cast<char32_t>(required_number(glyph, "code")),
                              static_cast<char32_t>(required_number(glyph, "as")));
        }
        pugi::xml_node font = metrics_.append_child("font");
        font.append_attribute("name") = name.c_str();
        set_numbers(font, {{"size", number("size")},
                           {"line-height", number("line-height")},
                           {"base", number("base")}});
        // The same name goes to the drawing of each copy in make_font, which is how the metrics
        // refer to their picture.
        font.append_attribute("picture") = name.c_str();
    }

    Archive run() && {
        // Glyphs go first because they also start the picture, and in the metrics they come before
        // the kerning.
        add_glyphs();
        add_kerning();
        Archive parts;
        parts.add("picture", to_text(picture_));
        parts.add("metrics", to_text(metrics_, pugi::format_indent));
        return parts;
    }

private:
    double number(const char* name) const { return required_number(description_, name); }

    void add_glyphs() {
        // Rounds the outline up to whole units and adds one to spare: an outline of 2.5 gives a
        // margin of 4.
        const int margin = static_cast<int>(std::ceil(number("outline-width"))) + 1;
        std::vector<Typeface::Outline> outlines;
        std::vector<Rect> boxes;
        for (const char32_t code : characters_) {
            const Rect ink = outlines.emplace_back(typeface_.outline(code)).bounds;
            // A character without ink, such as the space, gets no margin but still takes part in
            // packing with just the gap, as it needs an entry in the metrics for its advance.
            boxes.push_back((ink.area() > 0 ? ink.grown(margin) : Rect{}).grown(kGlyphGap));
        }
        const std::vector<Page> pages = pack(boxes);
        // The metrics name a single picture, so a second page could not be referred to.
        if (pages.size() > 1) throw Error("the glyphs do not fit one picture");

        start_picture(pages.front());
        // Each place carries the index of its box, which is also the index of the character and
        // outline, so the order of the places does not matter. The gap comes off both rectangles
        // alike, which keeps them the same size.
        for (const auto& [index, place] : pages.front().places) {
            add_glyph(characters_[index], outlines[index].path, boxes[index].grown(-kGlyphGap),
                      place.grown(-kGlyphGap));
        }
    }

    void start_picture(const Page& page) {
        pugi::xml_node svg = picture_.append_child("svg");
        svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
        svg.append_attribute("fill") = required_text(description_, "fill").c_str();
        svg.append_attribute("stroke") = required_text(description_, "outline").c_str();
        svg.append_attribute("stroke-linejoin") = "round";
        svg.append_attribute("paint-order") = "stroke";
        // A stroke is centred on the path, so half of it falls inside, where the fill is painted
        // over it. An outline of 3 therefore needs a stroke of 6.
        set_numbers(svg, {{"width", page.width},
                          {"height", page.height},
                          {"stroke-width", 2 * number("outline-width")}});
    }

    /// `box` is measured from the pen, and `place` is the same rectangle in the picture.
    void add_glyph(char32_t code, const std::string& path, const Rect& box, const Rect& place) {
        pugi::xml_node shape = picture_.first_child().append_child("path");
        shape.append_attribute("d") = path.c_str();
        // Shifts the path from pen coordinates to the picture: with box.x = -4 and place.x = 10 it
        // moves by 14, so the box's left edge lands on 10.
        shape.append_attribute("transform") =
            fmt::format("translate({} {})", place.x - box.x, place.y - box.y).c_str();

        // Half of the spacing goes before the glyph and the rest after it: a spacing of 2 moves
        // the glyph right by 1 and widens the advance by 2. For the top, a box that starts 25
        // above the pen has y = -25, which with a base of 30 gives 5.
        const double spacing = number("spacing");
        set_numbers(metrics_.first_child().append_child("glyph"),
                    {{"code", code},
                     {"x", place.x},
                     {"y", place.y},
                     {"width", place.width},
                     {"height", place.height},
                     {"left", box.x + spacing / 2},
                     {"top", box.y + number("base")},
                     {"advance", to_hundredths(typeface_.advance({&code, 1}) + spacing)}});
    }

    void add_kerning() {
        std::map<char32_t, double> alone;
        for (const char32_t code : characters_) alone[code] = typeface_.advance({&code, 1});
        for (const auto& [first, first_advance] : alone) {
            for (const auto& [second, second_advance] : alone) {
                // Kerning is what the pair's advance differs by from the two characters set alone:
                // 20 and 18 that measure 35.5 together give -2.5. The extra spacing is in none of
                // the three advances and so does not disturb the result.
                const double amount = typeface_.advance(std::u32string{first, second}) -
                                      first_advance - second_advance;
                if (std::abs(amount) < kLeastKerning) continue;
                set_numbers(
                    metrics_.first_child().append_child("kerning"),
                    {{"first", first}, {"second", second}, {"amount", to_hundredths(amount)}});
            }
        }
    }

    pugi::xml_node description_;
    Typeface typeface_;
    // The position of a character here is its index in the outlines, boxes and packed places.
    std::u32string characters_ = latin1();
    pugi::xml_document picture_;
    pugi::xml_document metrics_;
};

Font make_font(const Path& source, const Cache& cache) {
    const std::string name = source.stem();
    const std::string text = read_file(source);
    const pugi::xml_document document = parse_xml(text);
    const pugi::xml_node description = document.document_element();
    // The key covers the name as well as the text, because the name is written into the metrics.
    // Parsing the bytes again gives new and remembered parts one path.
    const Archive parts =
        Archive::parse(cache.remember(digest(fmt::format("{} {} {}", kRevision, name, text)),
                                      [&] { return Typesetter(description, name).run().bytes(); }));

    const std::string& svg = parts.files().at("picture");
    // The size of the packed page is known only inside the Typesetter, so it is read back from the
    // picture's root.
    const pugi::xml_document picture = parse_xml(svg);
    Font font{name, parts.files().at("metrics")};
    for (const pugi::xml_node copy : description.children("copy")) {
        // Not trimmed, because the metrics give positions within the whole picture, and cutting
        // its edges would shift them.
        font.copies.push_back({required_text(copy, "group"),
                               required_text(copy, "sheet"),
                               {.name = name,
                                .source = source,
                                .svg = svg,
                                .width = required_number(picture.first_child(), "width"),
                                .height = required_number(picture.first_child(), "height"),
                                .density = required_number(copy, "density"),
                                .trimmed = false}});
    }
    return font;
}

}  // namespace

Font read_font(const Path& source, const Cache& cache) {
    return blaming(source, [&] { return make_font(source, cache); });
}

}  // namespace bake
