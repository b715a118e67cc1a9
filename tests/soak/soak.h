#pragma once

#include <string>
#include <vector>

#include "soak/tally.h"

namespace zibbo::test {

using Command = std::vector<std::string>;

struct SoakResult {
    Tally tally;
    int failures = 0;
};

/// Runs the commands, so many at a time, and adds up the tallies that they print. Each has a
/// process of its own, so that a crash, a hang or a leak is laid at the right door:
/// its last words and the command that replays it go to standard error.
SoakResult soak(const std::vector<Command>& commands, unsigned at_a_time);

}  // namespace zibbo::test
