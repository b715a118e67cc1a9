#pragma once

#include <string>
#include <vector>

#include "bake/support/files.h"

namespace bake {

/// Runs a program from the search path in `folder`, with no shell between, and returns all that it
/// printed. Throws if it cannot be started or fails.
std::string run_program(std::vector<std::string> command, const Path& folder);

}  // namespace bake
