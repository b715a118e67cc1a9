#pragma once

#include <pugixml.hpp>

namespace bake {

/// Gives `part` the look that a `<bake:pose>` describes for one frame of a clip of `frames`.
/// It acts outside whatever the part has already, so poses of one part add up.
void apply_pose(pugi::xml_node pose, pugi::xml_node part, int frame, int frames);

}  // namespace bake
