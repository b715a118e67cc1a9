#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Readings of the texts in a form. The server is strict with what it is asked to keep; the game
/// makes the best of what it is told. All of them take any bytes at all.
namespace wire {

/// Decimal digits with an optional minus sign and nothing else, if an int holds them.
std::optional<int> parse_integer(std::string_view text);

/// A decimal number, perhaps with blanks around it, a fraction or an exponent. It is cut to an
/// integer, and one beyond the range of int becomes the nearer end of that range.
std::optional<int> parse_number(std::string_view text);

/// An id or a name that is fit to be saved, shown and sent back: well-formed UTF-8 without control
/// characters, of at most `kMaxTextBytes`. Each byte that does not belong becomes a '?'.
std::string clean_text(std::string_view text);

/// Whether `clean_text` keeps the text byte for byte.
bool is_clean_text(std::string_view text);

}  // namespace wire
