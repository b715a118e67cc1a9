/*
 * Splits text into words and reads numbers strictly, refusing anything left over.
 */
#include "bake/support/text.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "bake/support/error.h"

namespace bake {

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const auto end = text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, end - start));
        // After the last piece `end` is `npos`, so this search finds nothing and the loop ends.
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

double to_number(std::string_view text) {
    // `from_chars` does not accept a leading plus.
    const char* const begin = text.data() + (text.starts_with('+') ? 1 : 0);
    const char* const end = text.data() + text.size();
    double number = 0;
    const auto parsed = std::from_chars(begin, end, number);
    // `12px` parses as 12 but stops before `end`; `inf` parses whole and fails only the last test.
    if (parsed.ec != std::errc{} || parsed.ptr != end || !std::isfinite(number)) {
        throw Error(fmt::format("'{}' is not a number", text));
    }
    return number;
}

}  // namespace bake
