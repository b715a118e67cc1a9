#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include <pugixml.hpp>

namespace bake {

/// Throws an `Error` that names the line of the fault. White space is kept, as SVG text needs it.
pugi::xml_document parse_xml(std::string_view text);

std::string to_text(const pugi::xml_document& document, unsigned format = pugi::format_raw);

/// The attribute, which is added if the element lacks it.
pugi::xml_attribute attribute_of(pugi::xml_node element, const char* name);

/// Sets attributes to numbers, each written with no more digits than it needs.
void set_numbers(pugi::xml_node element,
                 std::initializer_list<std::pair<const char*, double>> numbers);

/// Both throw an `Error` that names the attribute if it is missing or unfit.
std::string required_text(pugi::xml_node element, const char* name);
double required_number(pugi::xml_node element, const char* name);

/// Visits `node` and everything below it in document order.
template <typename Visit>
void walk(pugi::xml_node node, const Visit& visit) {
    visit(node);
    for (const pugi::xml_node child : node.children()) walk(child, visit);
}

}  // namespace bake
