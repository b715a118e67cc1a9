#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// The pieces of `text` between any of the `separators`; none is empty.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n");

/// Throws unless the whole of `text` is a finite number.
double to_number(std::string_view text);

}  // namespace bake
