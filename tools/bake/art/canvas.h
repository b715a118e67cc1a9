#pragma once

#include <string>

#include <pango/pangocairo.h>

#include "bake/art/image.h"
#include "bake/support/owned.h"

namespace bake {

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Canvas = Owned<cairo_t, cairo_destroy>;
using TextLayout = Owned<PangoLayout, g_object_unref>;

/// Cairo's views of an image's own pixels. The image must outlive them.
Surface surface_of(Image& image);
Canvas canvas_on(Image& image);

/// `colour` is written as in SVG.
void set_colour(cairo_t* canvas, const std::string& colour, double opacity = 1);

/// Unhinted text with fractional positions, in a face such as "Dosis Bold", `size` units to the em.
TextLayout text_layout(cairo_t* canvas, const std::string& face, double size);

}  // namespace bake
