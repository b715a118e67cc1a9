#pragma once

#include <pugixml.hpp>

#include "bake/art/family.h"
#include "bake/art/library.h"

namespace bake {

/// Copies into `root` whatever it refers to and does not define, and whatever that refers to in
/// turn, filled in from `row`. An id that the library lacks too is an `Error`.
void resolve_references(pugi::xml_node root, const Library& library, const Row& row);

}  // namespace bake
