#include "server/header_form.h"

#include <algorithm>

#include <microhttpd.h>
#include <strings.h>

namespace server {
namespace {

bool is_name_character(char c) {
    constexpr std::string_view kMarks = "!#$%&'*+-.^_`|~";
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           kMarks.find(c) != std::string_view::npos;
}

/// Whether `name` is `header` with a folded value joined to it. A name that goes on after a
/// hyphen is another header's.
bool joins_a_value_to(std::string_view name, std::string_view header) {
    return name.size() > header.size() && name[header.size()] != '-' &&
           strncasecmp(name.data(), header.data(), header.size()) == 0;
}

}  // namespace

bool header_reads_one_way(std::string_view name, std::string_view value) {
    return !name.empty() && std::ranges::all_of(name, is_name_character) &&
           value.find('\r') == std::string_view::npos &&
           !joins_a_value_to(name, MHD_HTTP_HEADER_CONTENT_LENGTH) &&
           !joins_a_value_to(name, MHD_HTTP_HEADER_TRANSFER_ENCODING);
}

}  // namespace server
