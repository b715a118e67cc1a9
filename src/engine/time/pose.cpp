/*
 * Resolves a pose against a node's present state into start and end values, then writes the mix of
 * both into the node. The values are read at construction, so a motion must be made at the moment
 * it is to begin, and the node must outlive it.
 */
#include "engine/time/pose.h"

#include "engine/display/node.h"

namespace engine {
namespace {

bool is_set(PoseValue value) {
    return value.kind != PoseValue::Kind::unset;
}

/// The scale that a pose asks for on one axis. An extent keeps a mirrored node mirrored.
PoseValue scale_along(float Vec2::*axis, const Node& node, PoseValue both, PoseValue own,
                      PoseValue extent) {
    if (!is_set(extent)) return is_set(own) ? own : both;
    const float natural = node.bounds().size().*axis;
    // No scale can give an empty node an extent, so the axis is left alone.
    if (natural == 0) return {};
    const float sign = node.scale.*axis < 0 ? -1 : 1;
    // For a node 100 wide and mirrored, a width of 50 gives -0.5, and `by(20)` changes the scale
    // by -0.2.
    return {sign * extent.amount / natural, extent.kind};
}

}  // namespace

Motion::Motion(Node& node, const Pose& pose) : node_(&node), turning_(pose.turning) {
    if (!pose.through.empty()) curve_.emplace(node.position, pose.through);
    track(node.position.x, pose.position ? PoseValue(pose.position->x) : pose.x);
    track(node.position.y, pose.position ? PoseValue(pose.position->y) : pose.y);
    track(node.scale.x, scale_along(&Vec2::x, node, pose.scale, pose.scale_x, pose.width));
    track(node.scale.y, scale_along(&Vec2::y, node, pose.scale, pose.scale_y, pose.height));
    track(node.rotation, pose.rotation);
    track(node.alpha, pose.alpha);
}

void Motion::track(float& value, PoseValue target) {
    if (!is_set(target)) return;
    const float base = target.kind == PoseValue::Kind::relative ? value : 0;
    tracks_[track_count_++] = {&value, value, base + target.amount};
}

void Motion::apply(float ratio) const {
    // The end value is written as it is, free of rounding from the mix.
    for (const Track& one : std::span(tracks_).first(track_count_))
        *one.value = ratio == 1 ? one.to : mix(one.from, one.to, ratio);
    if (!curve_) return;
    const Curve::Place place = curve_->at(ratio);
    // Comes after the tracks, so the curve overrides any position they set.
    node_->position = place.point;
    if (turning_) node_->rotation = place.heading.angle();
}

}  // namespace engine
