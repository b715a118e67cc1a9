#pragma once

#include <map>
#include <string>

#include "soak/watched_game.h"

namespace zibbo::test {

/// Remembers the nodes, tweens, emitters and atlases that were alive on each screen, and throws a
/// Fault when a return to an equal screen finds others. It may outlast a launch.
class LeakWatch {
public:
    /// `screen` says all by which screens may differ, apart from the wait for a life.
    void compare(WatchedGame& launch, std::string screen);

private:
    std::map<std::string, std::string> first_seen_;
};

}  // namespace zibbo::test
