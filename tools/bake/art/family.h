#pragma once

#include <map>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "bake/art/library.h"

namespace bake {

using Row = std::map<std::string, std::string, std::less<>>;

/// One of the pictures that a source makes, with the values of its `${key}`s.
struct Member {
    std::string name;
    Row row;
};

/// A member for each row of the root's `<bake:each>`, or `own_name` alone if there is none.
std::vector<Member> members_of(pugi::xml_node root, const std::string& own_name,
                               const Library& library);

/// Replaces every `${key}` in and below `element`. A key that the row lacks is an `Error`.
void fill_in(pugi::xml_node element, const Row& row);

}  // namespace bake
