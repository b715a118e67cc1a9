#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <variant>

#include "app/constants.h"
#include "engine/core/geometry.h"
#include "services/service_settings.h"

namespace zibbo {

/// How the game was asked to run.
struct Settings {
    /// Full screen when there is none.
    std::optional<engine::Vec2> window;
    std::filesystem::path save_dir;
    std::uint64_t seed = 0;
    bool verbose = false;

    Platform store = Platform::google;
    ServiceSettings services;
    /// A PEM file to verify the server by, in place of the system's certificates.
    std::string server_ca;
    /// The profile that the social login logs in as; without an id there is no social login.
    std::string social_id;
    std::string social_name;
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
