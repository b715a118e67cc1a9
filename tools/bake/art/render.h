#pragma once

#include "bake/art/drawing.h"
#include "bake/art/image.h"

namespace bake {

/// Draws at `scale` pixels to the stage unit. Throws an `Error` that names the drawing's source.
Image render(const Drawing& drawing, double scale);

}  // namespace bake
