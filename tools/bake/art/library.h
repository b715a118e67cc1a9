#pragma once

#include <list>
#include <map>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "bake/support/files.h"

namespace bake {

/// The definitions that pictures share: the children of `<defs>` in the SVG files of one folder.
/// A broken file or a repeated id does not stop the rest from loading; it is listed in `faults`.
class Library {
public:
    explicit Library(const Path& folder);

    /// An empty node if nothing has that id.
    pugi::xml_node find(const std::string& id) const;

    const std::vector<std::string>& faults() const { return faults_; }

private:
    struct Definition {
        pugi::xml_node element;
        Path file;
    };

    void add_file(const Path& file);

    std::list<pugi::xml_document> documents_;
    std::map<std::string, Definition> definitions_;
    std::vector<std::string> faults_;
};

}  // namespace bake
