#pragma once

#include <string>

namespace zibbo {

/// Where the game server is, and the names by which third parties know the game.
struct ServiceSettings {
    /// A scheme and a host. Without one the game plays offline.
    std::string server;
    std::string package = "zibbo";
    std::string ad_unit;
    std::string social_app;
};

}  // namespace zibbo
