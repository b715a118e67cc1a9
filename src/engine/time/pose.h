#pragma once

#include <array>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/time/curve.h"

namespace engine {

class Node;

/// One number of a pose: left out, given outright, or given with `by()` as a change.
struct PoseValue {
    enum class Kind : unsigned char { unset, absolute, relative };

    float amount = 0;
    Kind kind = Kind::unset;

    constexpr PoseValue() = default;
    template <class Number>
    requires std::is_arithmetic_v<Number>
    constexpr PoseValue(Number number, Kind how = Kind::absolute)
        : amount(static_cast<float>(number)), kind(how) {}
};

constexpr PoseValue by(auto change) {
    return {change, PoseValue::Kind::relative};
}

/// Where a node is to be and how it is to look; what is left out stays as it is. Written with
/// designated initialisers, which must keep the order below.
struct Pose {
    std::optional<Vec2> position;
    /// Moves along a smooth curve from where the node stands through these points.
    std::vector<Vec2> through;
    /// With `through`: rotates the node so that its x axis points along the curve.
    bool turning = false;
    PoseValue x;
    PoseValue y;
    PoseValue scale;
    PoseValue scale_x;
    PoseValue scale_y;
    /// Sets the scale at which the node's bounds are this wide, or high.
    PoseValue width;
    PoseValue height;
    PoseValue rotation;
    PoseValue alpha;
};

/// The way from how a node stands at one moment to a pose.
class Motion {
public:
    Motion(Node& node, const Pose& pose);

    /// Puts the node `ratio` of the way along: exactly at the start for 0, at the pose for 1.
    void apply(float ratio) const;

private:
    struct Track {
        float* value;
        float from;
        float to;
    };

    void track(float& value, PoseValue target);

    Node* node_;
    std::array<Track, 6> tracks_{};
    std::size_t track_count_ = 0;
    std::optional<Curve> curve_;
    bool turning_;
};

}  // namespace engine
