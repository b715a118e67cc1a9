/*
 * Works out which members a source has and writes a member's values into a picture. Rows come from
 * a library table, from the bake:each element itself or from both; each row gives one member,
 * whose name is a pattern filled in by the same substitution that fill_in applies to the whole
 * tree.
 */
#include "bake/art/family.h"

#include <cstring>

#include <fmt/format.h>

#include "bake/support/error.h"
#include "bake/support/xml.h"

namespace bake {
namespace {

constexpr const char* kOpening = "${";

// Moves text before each placeholder to the result, then the value, and shortens the view past the
// brace. With size = big, a_${size}_b gives a_big_b. A value goes straight to the result, so a
// placeholder inside it is not replaced in turn.
std::string filled_in(std::string_view text, const Row& row) {
    std::string result;
    for (auto open = text.find(kOpening); open != text.npos; open = text.find(kOpening)) {
        result += text.substr(0, open);
        text.remove_prefix(open + std::strlen(kOpening));
        const auto close = text.find('}');
        if (close == text.npos) throw Error("a '${' is never closed");
        const auto found = row.find(text.substr(0, close));
        if (found == row.end()) {
            throw Error(fmt::format("no row gives a value for ${{{}}}", text.substr(0, close)));
        }
        result += found->second;
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

void add_rows(pugi::xml_node table, std::vector<Row>& rows) {
    for (const pugi::xml_node element : table.children("bake:row")) {
        Row& row = rows.emplace_back();
        for (const pugi::xml_attribute cell : element.attributes()) row[cell.name()] = cell.value();
    }
}

std::vector<Row> rows_of(pugi::xml_node each, const Library& library) {
    std::vector<Row> rows;
    if (const pugi::xml_attribute id = each.attribute("table")) {
        const pugi::xml_node table = library.find(id.value());
        if (!table) throw Error(fmt::format("the library has no table '{}'", id.value()));
        add_rows(table, rows);
    }
    // The element's own rows follow those of the table and do not replace them, so members keep
    // that order.
    add_rows(each, rows);
    if (rows.empty()) throw Error("<bake:each> has no rows");
    return rows;
}

}  // namespace

std::vector<Member> members_of(pugi::xml_node root, const std::string& own_name,
                               const Library& library) {
    std::vector<Member> members;
    for (const pugi::xml_node each : root.children("bake:each")) {
        const std::string pattern = required_text(each, "name");
        for (const Row& row : rows_of(each, library)) {
            members.push_back({filled_in(pattern, row), row});
        }
    }
    // The single member has an empty row, so any placeholder in such a source is an error in
    // fill_in.
    if (members.empty()) members.push_back({own_name, {}});
    return members;
}

void fill_in(pugi::xml_node element, const Row& row) {
    const auto fill = [&row](auto holder) {
        // Passing over values without a placeholder avoids needless writes. An element node has an
        // empty value and is passed over here; text nodes and attributes are what gets filled.
        if (!std::strstr(holder.value(), kOpening)) return;
        holder.set_value(filled_in(holder.value(), row).c_str());
    };
    walk(element, [&fill](pugi::xml_node node) {
        fill(node);
        for (const pugi::xml_attribute attribute : node.attributes()) fill(attribute);
    });
}

}  // namespace bake
