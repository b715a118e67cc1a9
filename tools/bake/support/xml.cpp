/*
 * Wraps pugixml so that faults in a document become an `Error` that says where they lie. The
 * required readers build on each other: the number is first fetched as text, so a missing
 * attribute is reported before a malformed one.
 */
#include "bake/support/xml.h"

#include <algorithm>
#include <sstream>

#include <fmt/format.h>

#include "bake/support/error.h"
#include "bake/support/text.h"

namespace bake {

pugi::xml_document parse_xml(std::string_view text) {
    pugi::xml_document document;
    const auto result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result) {
        const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
        throw Error(fmt::format("line {}: {}", line, result.description()));
    }
    return document;
}

std::string to_text(const pugi::xml_document& document, unsigned format) {
    std::ostringstream stream;
    // pugixml would otherwise write an XML declaration at the top.
    document.save(stream, "  ", format | pugi::format_no_declaration);
    return std::move(stream).str();
}

pugi::xml_attribute attribute_of(pugi::xml_node element, const char* name) {
    const pugi::xml_attribute present = element.attribute(name);
    return present ? present : element.append_attribute(name);
}

void set_numbers(pugi::xml_node element,
                 std::initializer_list<std::pair<const char*, double>> numbers) {
    for (const auto& [name, number] : numbers) {
        // `{:g}` keeps six significant digits and drops trailing zeros: 2.0 becomes `2` and
        // 0.1234567 becomes `0.123457`.
        attribute_of(element, name) = fmt::format("{:g}", number).c_str();
    }
}

std::string required_text(pugi::xml_node element, const char* name) {
    // A missing attribute reads as an empty string, so missing and empty fail alike.
    std::string text = element.attribute(name).value();
    if (text.empty()) throw Error(fmt::format("<{}> needs '{}'", element.name(), name));
    return text;
}

double required_number(pugi::xml_node element, const char* name) {
    const std::string text = required_text(element, name);
    // Yields, say, `'r' of <circle>: 'abc' is not a number`.
    return blaming(fmt::format("'{}' of <{}>", name, element.name()),
                   [&] { return to_number(text); });
}

}  // namespace bake
