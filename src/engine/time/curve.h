#pragma once

#include <span>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

/// A smooth way through given points, measured along its length so that it can be travelled at an
/// even pace however the points are spaced.
class Curve {
public:
    struct Place {
        Vec2 point;
        Vec2 heading;
    };

    Curve(Vec2 start, std::span<const Vec2> through);

    /// `ratio` is the share of the length covered; beyond 0 and 1 the way goes straight on.
    Place at(float ratio) const;

private:
    struct Sample {
        Vec2 point;
        float distance;
    };

    std::vector<Sample> samples_;
};

}  // namespace engine
