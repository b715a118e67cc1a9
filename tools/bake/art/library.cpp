/*
 * Loads each SVG file below a folder, traces its routes and indexes the children of its defs by
 * id. Faults are gathered as text along the way, and find then serves nodes from the documents
 * kept here.
 */
#include "bake/art/library.h"

#include <fmt/format.h>

#include "bake/art/route.h"
#include "bake/support/error.h"
#include "bake/support/xml.h"

namespace bake {

Library::Library(const Path& folder) {
    for (const Path& file : files_below(folder, ".svg")) {
        // Caught for each file, so that one broken file costs only its own definitions.
        try {
            add_file(file);
        } catch (const Error& error) {
            faults_.push_back(fmt::format("{}: {}", file.string(), error.what()));
        }
    }
}

pugi::xml_node Library::find(const std::string& id) const {
    const auto found = definitions_.find(id);
    return found == definitions_.end() ? pugi::xml_node() : found->second.element;
}

void Library::add_file(const Path& file) {
    // The nodes in definitions_ point into these documents, so they must stay alive and in place;
    // a list does not move its elements as it grows.
    const pugi::xml_document& document = documents_.emplace_back(parse_xml(read_file(file)));
    trace_routes(document.document_element(), file.parent_path());
    for (const pugi::xml_node defs : document.document_element().children("defs")) {
        for (const pugi::xml_node element : defs.children()) {
            const std::string id = element.attribute("id").value();
            if (id.empty()) continue;
            // The first definition of an id stays, and a later one is only reported, together with
            // the file that holds the first.
            const auto [holder, added] = definitions_.try_emplace(id, Definition{element, file});
            if (added) continue;
            faults_.push_back(fmt::format("{}: the id '{}' is already taken in {}", file.string(),
                                          id, holder->second.file.filename().string()));
        }
    }
}

}  // namespace bake
