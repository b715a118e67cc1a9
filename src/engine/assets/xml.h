#pragma once

#include <string>
#include <string_view>

#include <pugixml.hpp>

#include "engine/assets/asset_error.h"
#include "engine/core/geometry.h"

namespace engine {

/// An asset parsed as XML, for the engine's own readers. Throws AssetError unless it is well
/// formed and has the expected root element.
class XmlFile {
public:
    XmlFile(std::string_view name, std::string_view text, std::string_view root_name) {
        const pugi::xml_parse_result result = document_.load_buffer(text.data(), text.size());
        if (!result) throw AssetError(name, result.description());
        if (root().name() != root_name)
            throw AssetError(name, "expected <" + std::string(root_name) + ">");
    }

    pugi::xml_node root() const { return document_.document_element(); }

private:
    pugi::xml_document document_;
};

inline Vec2 pair_in(pugi::xml_node element, const char* first, const char* second) {
    return {element.attribute(first).as_float(), element.attribute(second).as_float()};
}

}  // namespace engine
