/*
 * Makes an SVG tree self-contained by copying in the definitions that it refers to but lacks.
 * `Ids` collects what is defined and what is wanted, first from the tree and then from each copy,
 * so `wanted` doubles as a work list that grows while it is read. The final check runs once that
 * list is used up.
 */
#include "bake/art/references.h"

#include <set>

#include <fmt/format.h>

#include "bake/support/error.h"
#include "bake/support/xml.h"

namespace bake {
namespace {

/// The ids that a document defines, and the ones it asks for in the order of asking.
struct Ids {
    std::set<std::string> defined;
    std::vector<std::string> wanted;

    void gather(pugi::xml_node element) {
        walk(element, [this](pugi::xml_node node) {
            gather_urls(node.value());
            for (const pugi::xml_attribute attribute : node.attributes()) gather(attribute);
        });
    }

    void gather(pugi::xml_attribute attribute) {
        const std::string_view name = attribute.name();
        const std::string_view value = attribute.value();
        if (name == "id") {
            defined.emplace(value);
        } else if (name == "href" || name == "xlink:href") {
            if (!value.starts_with('#')) throw Error(fmt::format("'{}' is not an #id", value));
            wanted.emplace_back(value.substr(1));
        } else {
            gather_urls(value);
        }
    }

    void gather_urls(std::string_view text) {
        // In `url(#a)` the hash is at 4 and the bracket at 6, so one character from 5 is taken.
        // Without a closing character `substr` stops at the end of the text.
        for (auto url = text.find("url("); url != text.npos; url = text.find("url(", url + 1)) {
            const auto hash = text.find('#', url);
            if (hash == text.npos) return;
            wanted.emplace_back(
                text.substr(hash + 1, text.find_first_of(")'\" ", hash) - hash - 1));
        }
    }
};

}  // namespace

void resolve_references(pugi::xml_node root, const Library& library, const Row& row) {
    Ids ids;
    ids.gather(root);
    pugi::xml_node borrowed = root.append_child("defs");
    // Counts by index because `gather` appends to `wanted` inside the loop, which would invalidate
    // iterators.
    for (std::size_t next = 0; next < ids.wanted.size(); ++next) {
        if (ids.defined.contains(ids.wanted[next])) continue;
        if (const pugi::xml_node definition = library.find(ids.wanted[next])) {
            const pugi::xml_node copy = borrowed.append_copy(definition);
            // Filled in before it is gathered, so that ids which come from `row` are followed too.
            fill_in(copy, row);
            ids.gather(copy);
        }
    }
    // Judged last, because an id may turn up inside a definition that is borrowed later.
    for (const std::string& id : ids.wanted) {
        if (!ids.defined.contains(id)) throw Error(fmt::format("nothing has the id '{}'", id));
    }
    attribute_of(root, "xmlns:xlink") = "http://www.w3.org/1999/xlink";
}

}  // namespace bake
