#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <variant>

#include "app/constants.h"
#include "engine/core/geometry.h"

namespace zibbo {

/// How the game was asked to run.
struct Settings {
    /// Full screen when there is none.
    std::optional<engine::Vec2> window;
    std::filesystem::path save_dir;
    /// The game server's base address; empty to play offline.
    std::string server;
    std::uint64_t seed = 0;
    bool verbose = false;

    Platform store = Platform::google;
    std::string ad_unit;
    std::string social_app;
    std::string package = "zibbo";
};

/// The program has nothing more to do than to exit with this code.
struct ExitCode {
    int value;
};

/// Reads the flags, and for each one that is absent the variable ZIBBO_<FLAG>. Help and version go
/// to `out`; a bad setting is one line on `errors`.
std::variant<Settings, ExitCode> read_settings(int argc, const char* const* argv, std::ostream& out,
                                               std::ostream& errors);

}  // namespace zibbo
