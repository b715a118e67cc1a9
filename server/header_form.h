#pragma once

#include <string_view>

namespace server {

/// Whether a request's header, as the library reports it, reads the same to every reader of
/// HTTP/1.1, so that none finds a length or a coding in it that another misses. The library takes
/// all before the colon for the name, white space too; it joins a line folded onto the next to the
/// name, so that a folded length shows as a header called "Content-Length" and its digits; and it
/// keeps a bare carriage return inside a value, where another reader may end the line. A line
/// folded onto any other header goes unseen when all it joins to that name is name characters;
/// then no reader finds a length or a coding in it.
bool header_reads_one_way(std::string_view name, std::string_view value);

}  // namespace server
