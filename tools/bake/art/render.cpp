/*
 * Rasterises the SVG text of a drawing with librsvg, through a cairo canvas laid over the image
 * that is returned.
 */
#include "bake/art/render.h"

#include <algorithm>
#include <cmath>

#include <librsvg/rsvg.h>

#include "bake/art/canvas.h"
#include "bake/support/error.h"

namespace bake {

Image render(const Drawing& drawing, double scale) {
    const auto to_pixels = [scale](double units) {
        // A drawing of 0.3 units at scale 1 would round to no pixels at all, so each side gets at
        // least one.
        return std::max(1, static_cast<int>(std::lround(units * scale)));
    };
    Image image = Image::transparent(to_pixels(drawing.width), to_pixels(drawing.height));
    const Canvas canvas = blaming(drawing.source, [&] { return canvas_on(image); });
    // Scaled to the rounded size, so that a picture which fills its frame also fills its pixels.
    cairo_scale(canvas.get(), image.width / drawing.width, image.height / drawing.height);

    GError* failure = nullptr;
    const Owned<RsvgHandle, g_object_unref> svg(rsvg_handle_new_from_data(
        reinterpret_cast<const guint8*>(drawing.svg.data()), drawing.svg.size(), &failure));
    // Given in stage units, since the canvas already scales them to pixels.
    const RsvgRectangle viewport{0, 0, drawing.width, drawing.height};
    if (!svg || !rsvg_handle_render_document(svg.get(), canvas.get(), &viewport, &failure)) {
        // The caller has to free a `GError`; `reason` does so when the throw leaves this block.
        const Owned<GError, g_error_free> reason(failure);
        throw Error(drawing.source, reason ? reason->message : "cannot be drawn");
    }
    return image;
}

}  // namespace bake
