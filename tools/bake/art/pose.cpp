/*
 * Writes one pose, as it stands at one frame, into the attributes of an SVG element. Attribute
 * names are checked first; then each track is read at that frame, falling back to a rest value if
 * the pose lacks it. Transform and opacity combine with what the part already has, so several
 * poses can act on one part, while show replaces its display.
 */
#include "bake/art/pose.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "bake/art/track.h"
#include "bake/support/error.h"
#include "bake/support/text.h"
#include "bake/support/xml.h"

namespace bake {
namespace {

constexpr auto kAttributes =
    std::to_array<std::string_view>({"part", "pivot", "ease", "x", "y", "rotate", "skew-x",
                                     "skew-y", "scale", "scale-x", "scale-y", "opacity", "show"});

// Without this check a misspelt track would simply count as missing and the part would stay at
// rest.
void check_attributes(pugi::xml_node pose) {
    for (const pugi::xml_attribute attribute : pose.attributes()) {
        if (std::ranges::find(kAttributes, attribute.name()) == kAttributes.end()) {
            throw Error(fmt::format("there is no track '{}'", attribute.name()));
        }
    }
}

Ease ease_of(pugi::xml_node pose) {
    const std::string_view name = pose.attribute("ease").as_string("in-out");
    if (name == "in-out") return Ease::in_out;
    if (name == "linear") return Ease::linear;
    throw Error(fmt::format("there is no ease '{}'", name));
}

/// The tracks of one pose, read at one frame.
struct Moment {
    pugi::xml_node pose;
    int frame;
    int frames;

    double value(const char* track, double at_rest) const {
        const pugi::xml_attribute keys = pose.attribute(track);
        if (!keys) return at_rest;
        // The track is built anew from its text on each call. Its keys may depend on the length of
        // the clip, so frames goes in along with the ease.
        return blaming(track, [&] { return Track(keys.value(), frames, ease_of(pose)).at(frame); });
    }
};

/// The renderer refuses a matrix that cannot be inverted, so nothing shrinks quite to nothing.
double invertible(double scale) {
    // Only sizes near zero change, so a mirroring scale of -0.5 passes through. Even -0.0005
    // becomes 0.001, which drops its sign.
    constexpr double kSmallest = 0.001;
    return std::abs(scale) < kSmallest ? kSmallest : scale;
}

std::string transform_at(const Moment& now) {
    const auto pivot = split(now.pose.attribute("pivot").as_string("0 0"), " ,");
    if (pivot.size() != 2) throw Error("a pivot is two numbers");
    const double x = to_number(pivot[0]);
    const double y = to_number(pivot[1]);
    const double scale = now.value("scale", 1);
    // SVG applies the list from right to left: the pivot moves to the origin, the part is scaled,
    // skewed and turned there, and the pivot moves back with the offset added. With a pivot of 10
    // 20 and x = 5, the point 10 20 lands on 15 20. The common scale multiplies each axis, so
    // scale 2 with scale-x 0.5 stretches only the height.
    return fmt::format(
        "translate({:.3f} {:.3f}) rotate({:.3f}) skewX({:.3f}) skewY({:.3f}) "
        "scale({:.4f} {:.4f}) translate({} {})",
        x + now.value("x", 0), y + now.value("y", 0), now.value("rotate", 0),
        now.value("skew-x", 0), now.value("skew-y", 0), invertible(scale * now.value("scale-x", 1)),
        invertible(scale * now.value("scale-y", 1)), -x, -y);
}

}  // namespace

void apply_pose(pugi::xml_node pose, pugi::xml_node part, int frame, int frames) {
    check_attributes(pose);
    const Moment now{pose, frame, frames};

    pugi::xml_attribute transform = attribute_of(part, "transform");
    const std::string_view own = transform.value();
    // The pose goes in front of the part's own transform and so acts after it, which puts pivot
    // and offset in the coordinates around the part. The new text is complete before it replaces
    // the value that own views.
    transform = fmt::format("{}{}{}", transform_at(now), own.empty() ? "" : " ", own).c_str();

    if (pose.attribute("opacity")) {
        // Multiplied with the part's own opacity: 0.5 on a part at 0.8 gives 0.400.
        const double opacity = now.value("opacity", 1) * part.attribute("opacity").as_double(1);
        attribute_of(part, "opacity") = fmt::format("{:.3f}", opacity).c_str();
    }
    // A pose without show leaves the part's display as it was.
    if (const pugi::xml_attribute show = pose.attribute("show")) {
        attribute_of(part, "display") = lists_frame(show.value(), frame) ? "inline" : "none";
    }
}

}  // namespace bake
