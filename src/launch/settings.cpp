/*
 * Builds the settings from flags, environment variables and defaults, using CLI11. The flags are
 * bound to the fields of one Settings object, and parsing fills it in, passing some texts through
 * a checking function first. Those functions refuse a value by throwing CLI::ValidationError,
 * which read_settings turns into one line of text and an exit code. The save folder gets its
 * default only after parsing.
 */
#include "launch/settings.h"

#include <cstdlib>
#include <random>
#include <sstream>

#include <CLI/CLI.hpp>

#include "platform/route.h"
#include "platform/sdl/window_fit.h"

namespace zibbo {
namespace {

constexpr int kUsageError = 2;

// Drops the two leading dashes, then puts the rest in capitals with underscores: "--save-dir"
// gives ZIBBO_SAVE_DIR. The flag must therefore have at least two characters.
std::string variable_for(std::string_view flag) {
    std::string name = "ZIBBO_";
    for (const char letter : flag.substr(2))
        name += letter == '-' ? '_' : static_cast<char>(std::toupper(letter));
    return name;
}

engine::Vec2 window_size(const std::string& text) {
    constexpr int kLargest = 16384;
    std::istringstream words(text);
    int width = 0;
    int height = 0;
    char times = 0;
    // Reaching the end of the text is part of the check, so "1280x750px" is refused although both
    // numbers were read. A number too large for an int fails the read itself.
    const bool read = words >> width >> times >> height && words.eof() && times == 'x';
    if (!read || std::min(width, height) < platform::kSmallestWindowSide ||
        std::max(width, height) > kLargest)
        throw CLI::ValidationError("--window", "expected a size such as 1280x750, not " + text);
    return {width, height};
}

// The match is exact, so "google" in small letters is refused.
Platform store_named(const std::string& name) {
    if (name == "Google") return Platform::google;
    if (name == "Amazon") return Platform::amazon;
    throw CLI::ValidationError("--store", "expected Google or Amazon, not " + name);
}

// An empty address passes and means offline play.
std::string server_address(const std::string& url) {
    // Every request carries the player id, which is the account's only key.
    if (url.empty() || platform::route_of(url) != platform::Route::exposed) return url;
    throw CLI::ValidationError("--server",
                               "expected https://HOST, or http:// on loopback, not " + url);
}

std::string certificate_file(const std::string& path) {
    // CLI11 validators return an empty string for success and otherwise the message, which is
    // passed on here under the flag's own name.
    const std::string problem = CLI::ExistingFile(path);
    if (!problem.empty()) throw CLI::ValidationError("--server-ca", problem);
    return path;
}

// An unset variable is treated like an empty one. A relative XDG_DATA_HOME is passed over in
// favour of HOME, so the first folder depends on an absolute path while HOME need only be
// non-empty.
std::filesystem::path default_save_dir() {
    const auto folder_in = [](const char* variable) {
        const char* value = std::getenv(variable);
        return std::filesystem::path(value ? value : "");
    };
    if (const auto data = folder_in("XDG_DATA_HOME"); data.is_absolute()) return data / "zibbo";
    if (const auto home = folder_in("HOME"); !home.empty()) return home / ".local/share/zibbo";
    throw CLI::ValidationError("--save-dir", "needed, since HOME is not set");
}

void declare_flags(CLI::App& app, Settings& settings) {
    const auto add = [&app](const char* flag, auto& field, const char* type, const char* help) {
        app.add_option(flag, field, help)->type_name(type)->envname(variable_for(flag));
    };
    const auto add_parsed = [&app](const char* flag, auto& field, auto parse, const char* type,
                                   const char* help) {
        // Keeps a reference to the field, so the settings must outlive the parsing. What the parse
        // function throws leaves through app.parse.
        const auto take = [&field, parse](const std::string& text) { field = parse(text); };
        app.add_option_function<std::string>(flag, take, help)
            ->type_name(type)
            ->envname(variable_for(flag));
    };

    app.set_version_flag("--version", "zibbo " ZIBBO_VERSION);
    add_parsed("--window", settings.window, window_size, "WxH",
               "Play in a window, not full screen");
    add("--save-dir", settings.save_dir, "DIR", "Where progress is kept [~/.local/share/zibbo]");
    add_parsed("--server", settings.services.server, server_address, "URL",
               "The game server [none: play offline]");
    add_parsed("--server-ca", settings.server_ca, certificate_file, "FILE",
               "Verify the server by this certificate [the system's]");
    add("--seed", settings.seed, "N", "Deal the same boards every time");
    app.add_flag("--verbose", settings.verbose, "Log the trace lines")->envname("ZIBBO_VERBOSE");
    add_parsed("--store", settings.store, store_named, "NAME", "Google or Amazon [Google]");
    add("--ad-unit", settings.services.ad_unit, "ID", "The rewarded videos' ad unit");
    add("--social-app", settings.services.social_app, "ID",
        "The game's id with the social network");
    add("--social-id", settings.social_id, "ID",
        "Who the social login logs in as [none: no login]");
    add("--social-name", settings.social_name, "NAME", "That player's name");
    add("--package", settings.services.package, "ID", "The game's id in the store [zibbo]");
}

}  // namespace

std::variant<Settings, ExitCode> read_settings(int argc, const char* const* argv, std::ostream& out,
                                               std::ostream& errors) {
    // The random seed stands unless --seed or its variable replaces it.
    Settings settings{.seed = std::random_device{}()};
    CLI::App app("Match the fruit, free the Zibbos.", "zibbo");
    declare_flags(app, settings);
    try {
        app.parse(argc, argv);
        // Done after parsing, so that help works and --save-dir suffices when HOME is not set, and
        // inside the try block, because the default can throw a ValidationError too.
        if (settings.save_dir.empty()) settings.save_dir = default_save_dir();
        return settings;
    } catch (const CLI::Success& request) {
        // Help and version requests arrive as exceptions. CLI::Success derives from
        // CLI::ParseError, so this handler must come before the other, or they would be reported
        // as usage errors.
        return ExitCode{app.exit(request, out, errors)};
    } catch (const CLI::ParseError& error) {
        errors << "zibbo: " << error.what() << '\n';
        return ExitCode{kUsageError};
    }
}

}  // namespace zibbo
