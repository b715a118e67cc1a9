/*
 * Wraps Cairo and Pango set-up in owning handles and turns their failures into errors. A canvas
 * draws through a surface straight into the image's pixel vector, and text layouts are made for
 * such a canvas.
 */
#include "bake/art/canvas.h"

#include <fmt/format.h>

#include "bake/support/error.h"

namespace bake {

Surface surface_of(Image& image) {
    Surface surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32, image.width,
        image.height, image.width * static_cast<int>(sizeof(std::uint32_t))));
    // Cairo reports failure through an error surface and not a null pointer, so the status has to
    // be asked for.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        throw Error(fmt::format("{} x {} pixels are too many to draw", image.width, image.height));
    }
    return surface;
}

Canvas canvas_on(Image& image) {
    // The surface handle dies at the end of this statement, but the Cairo context holds its own
    // reference to the surface.
    return Canvas(cairo_create(surface_of(image).get()));
}

void set_colour(cairo_t* canvas, const std::string& colour, double opacity) {
    PangoColor parsed;
    if (!pango_color_parse(&parsed, colour.c_str())) {
        throw Error(fmt::format("'{}' is not a colour", colour));
    }
    // Pango's channels have 16 bits and Cairo's run from 0 to 1, so 65535 becomes 1.
    constexpr double kFull = G_MAXUINT16;
    cairo_set_source_rgba(canvas, parsed.red / kFull, parsed.green / kFull, parsed.blue / kFull,
                          opacity);
}

TextLayout text_layout(cairo_t* canvas, const std::string& face, double size) {
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(
        cairo_font_options_create());
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    const Owned<PangoContext, g_object_unref> context(pango_cairo_create_context(canvas));
    pango_cairo_context_set_font_options(context.get(), options.get());
    pango_context_set_round_glyph_positions(context.get(), FALSE);

    const Owned<PangoFontDescription, pango_font_description_free> font(
        pango_font_description_from_string(face.c_str()));
    // An absolute size is in device units times PANGO_SCALE, and so does not depend on a font
    // resolution as a size in points would.
    pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);
    TextLayout layout(pango_layout_new(context.get()));
    pango_layout_set_font_description(layout.get(), font.get());
    return layout;
}

}  // namespace bake
