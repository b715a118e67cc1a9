#pragma once

#include <string>

namespace playtest {

/// The text of the level catalogue as it stands in the source tree, so that a redrawn board can be
/// tried without a build. Throws `std::runtime_error` when the file cannot be read.
std::string source_catalogue();

}  // namespace playtest
