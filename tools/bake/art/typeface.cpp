/*
 * Turns characters into SVG path data and measures text, with Pango for the layout and cairo to
 * record the outline. One layout and one canvas serve all calls, so `outline` and `advance` each
 * set their text before they read anything back. The canvas is a single pixel because paths are
 * only recorded on it and not painted.
 */
#include "bake/art/typeface.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "bake/support/error.h"

namespace bake {
namespace {

// Each element is a header followed by its points, and `length` counts the header too. A curve has
// length 4 and gives `C` with three points; a closing element has length 1 and gives a bare `Z`.
std::string path_data(cairo_t* canvas) {
    constexpr std::string_view kCommands = "MLCZ";  // In the order of cairo_path_data_type_t.
    const Owned<cairo_path_t, cairo_path_destroy> path(cairo_copy_path(canvas));
    std::string data;
    for (int at = 0; at < path->num_data; at += path->data[at].header.length) {
        const cairo_path_data_t* step = &path->data[at];
        data += kCommands[step->header.type];
        for (int i = 1; i < step->header.length; ++i) {
            data += fmt::format("{:.2f} {:.2f} ", step[i].point.x, step[i].point.y);
        }
    }
    return data;
}

// Rounds outwards so that no part of the outline is cut off: from -0.3 to 5.1 gives x -1 and width
// 6 - -1 = 7.
Rect path_bounds(cairo_t* canvas) {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    cairo_path_extents(canvas, &left, &top, &right, &bottom);
    const int x = static_cast<int>(std::floor(left));
    const int y = static_cast<int>(std::floor(top));
    return {x, y, static_cast<int>(std::ceil(right)) - x, static_cast<int>(std::ceil(bottom)) - y};
}

}  // namespace

Typeface::Typeface(const std::string& face, double size)
    : layout_(text_layout(canvas_.get(), face, size)) {
    const Owned<PangoFont, g_object_unref> font(pango_context_load_font(
        pango_layout_get_context(layout_.get()), pango_layout_get_font_description(layout_.get())));
    // Pango quietly loads a substitute for a missing font, so the family it really found is
    // compared. A prefix is enough, because `face` may go on to name a style.
    if (!font || !face.starts_with(pango_font_family_get_name(
                     pango_font_face_get_family(pango_font_get_face(font.get()))))) {
        throw Error(fmt::format("the typeface '{}' is not installed", face));
    }
    // The list takes over the attribute, and the layout keeps its own reference to the list, so
    // releasing the list here is enough.
    const Owned<PangoAttrList, pango_attr_list_unref> attributes(pango_attr_list_new());
    pango_attr_list_insert(attributes.get(), pango_attr_font_features_new("liga=0"));
    pango_layout_set_attributes(layout_.get(), attributes.get());
}

Typeface::Outline Typeface::outline(char32_t character) {
    set_text({&character, 1});
    // Drops the previous outline and also the current point, from which Pango would otherwise
    // start the new one.
    cairo_new_path(canvas_.get());
    pango_cairo_layout_line_path(canvas_.get(), pango_layout_get_line_readonly(layout_.get(), 0));
    return {path_data(canvas_.get()), path_bounds(canvas_.get())};
}

double Typeface::advance(std::u32string_view text) {
    set_text(text);
    int width = 0;
    pango_layout_get_size(layout_.get(), &width, nullptr);
    // Pango measures in whole units of 1/1024, which are turned back into a fraction here.
    return pango_units_to_double(width);
}

void Typeface::set_text(std::u32string_view characters) {
    std::u32string text(characters);
    // Replaced here, on the way to the layout, so that outlines and widths agree on the
    // substitute.
    for (const auto& [character, model] : models_) std::ranges::replace(text, character, model);
    const Owned<gchar, g_free> utf8(g_ucs4_to_utf8(reinterpret_cast<const gunichar*>(text.data()),
                                                   std::ssize(text), nullptr, nullptr, nullptr));
    pango_layout_set_text(layout_.get(), utf8.get(), -1);
}

}  // namespace bake
