#pragma once

#include <pugixml.hpp>

#include "bake/support/files.h"

namespace bake {

/// Gives every element below `root` that has `bake:through="FILE#POINTER"` a smooth `d` through the
/// `[x, y]` points found there, so that a picture and the game can share one table of positions.
/// FILE is JSON, relative to `folder`; nested lists are joined in order.
void trace_routes(pugi::xml_node root, const Path& folder);

}  // namespace bake
