#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/geometry.h"

namespace engine {

/// Where the stage lies on a surface of any shape: whole, as large as it can be in its own shape,
/// and centred between margins that show nothing of it. Frames are drawn and the pointer is read
/// through one fit, so that a touch lands on what is drawn under it. The surface is measured in
/// pixels, and the margins are whole ones.
struct StageFit {
    Vec2 surface;
    /// Pixels to a stage unit, the same across and down.
    float scale = 1;
    /// Where the stage's top left corner lies on the surface.
    Vec2 offset;

    static StageFit of(Vec2 stage, Vec2 surface) {
        const float scale = std::min(surface.x / stage.x, surface.y / stage.y);
        const Vec2 margin = (surface - stage * scale) / 2;
        return {surface, scale, {std::round(margin.x), std::round(margin.y)}};
    }

    /// The part of the surface between the margins.
    Rect area() const { return {offset, surface - offset}; }
    Vec2 to_surface(Vec2 on_stage) const { return offset + on_stage * scale; }
    Vec2 to_stage(Vec2 on_surface) const { return (on_surface - offset) / scale; }
};

}  // namespace engine
