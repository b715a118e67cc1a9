/*
 * Builds a chain of cubic Bezier legs through the points and flattens it into samples that carry
 * the distance travelled so far. A lookup turns a ratio into a distance, finds the two samples
 * around it and goes straight between them.
 */
#include "engine/time/curve.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kSamplesPerLeg = 16;

Vec2 bezier(Vec2 from, Vec2 pull_from, Vec2 pull_to, Vec2 to, float t) {
    const Vec2 middle = mix(pull_from, pull_to, t);
    return mix(mix(mix(from, pull_from, t), middle, t), mix(middle, mix(pull_to, to, t), t), t);
}

}  // namespace

Curve::Curve(Vec2 start, std::span<const Vec2> through) {
    std::vector<Vec2> points{start};
    for (const Vec2 point : through)
        if (point != points.back()) points.push_back(point);

    const std::size_t last = points.size() - 1;
    const auto heading_at = [&](std::size_t i) {
        // The heading at a point runs from its neighbour before to its neighbour after, so
        // adjoining legs meet without a corner. If both neighbours coincide it is zero, which
        // avoids dividing by a zero length.
        const Vec2 chord = points[std::min(i + 1, last)] - points[i == 0 ? 0 : i - 1];
        return chord == Vec2{} ? chord : chord / chord.length();
    };

    samples_.push_back({start, 0});
    for (std::size_t leg = 0; leg < last; ++leg) {
        const Vec2 from = points[leg];
        const Vec2 to = points[leg + 1];
        // Pulls in proportion to the leg keep a short leg beside a long one from looping.
        const float pull = (to - from).length() / 3;
        const Vec2 pull_from = from + heading_at(leg) * pull;
        const Vec2 pull_to = to - heading_at(leg + 1) * pull;
        for (int i = 1; i <= kSamplesPerLeg; ++i) {
            const float t = static_cast<float>(i) / kSamplesPerLeg;
            const Vec2 point = i == kSamplesPerLeg ? to : bezier(from, pull_from, pull_to, to, t);
            const Sample previous = samples_.back();
            samples_.push_back({point, previous.distance + (point - previous.point).length()});
        }
    }
}

Curve::Place Curve::at(float ratio) const {
    if (samples_.size() == 1) return {samples_.front().point, {1, 0}};
    const float distance = ratio * samples_.back().distance;
    // Leaving out the first and last samples from the search means `next` always exists and has a
    // predecessor, even for ratios outside 0 to 1.
    const auto next = std::ranges::lower_bound(samples_.begin() + 1, samples_.end() - 1, distance,
                                               {}, &Sample::distance);
    const Sample& previous = *(next - 1);
    const Vec2 heading = next->point - previous.point;
    const float span = next->distance - previous.distance;
    if (span == 0) return {next->point, heading};
    // Measured back from `next`: for distance 12 between samples at 10 and 14, it steps back half
    // the heading.
    return {next->point - heading * ((next->distance - distance) / span), heading};
}

}  // namespace engine
