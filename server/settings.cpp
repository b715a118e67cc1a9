/*
 * Turns the command line into a Settings. CLI11 writes the plain options straight into the result,
 * while the address and the two TLS file names land in local strings that are used only once
 * parsing has succeeded. So no file is read here for a command line that is malformed or only asks
 * for help.
 */
#include "server/settings.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <limits>
#include <sstream>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace server {
namespace {

std::string read_file(const std::string& path) {
    std::ifstream file(path);
    if (!file)
        throw std::runtime_error(fmt::format("cannot read {}: {}", path, std::strerror(errno)));
    std::ostringstream content;
    // An empty file only sets the failbit of `content`, which is not checked, so it yields an
    // empty string.
    content << file.rdbuf();
    return content.str();
}

Address read_address(const std::string& text) {
    if (const std::optional<Address> address = Address::parse(text)) return *address;
    throw std::runtime_error(
        fmt::format("--listen takes HOST:PORT with a port up to 65535, not \"{}\"", text));
}

}  // namespace

std::optional<Settings> read_settings(int argc, const char* const* argv) {
    Settings settings;
    std::string listen;
    std::string certificate_file;
    std::string key_file;

    CLI::App app("Keeps the accounts and level attempts of Zibbo's players.", "zibbo-server");
    app.add_option("--listen", listen, "Where to listen; port 0 takes any free port")
        ->type_name("HOST:PORT")
        ->required();
    app.add_option("--db", settings.database, "The SQLite database, created if it is missing")
        ->type_name("FILE")
        ->required();
    // The empty description keeps the bounds out of the help text; zero and negative versions are
    // still refused.
    app.add_option("--latest-version", settings.latest.version, "The newest build of the game")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()).description(""))
        ->capture_default_str();
    app.add_flag("--critical", settings.latest.critical, "Older builds must update to go on");
    CLI::Option* certificate = app.add_option("--tls-cert", certificate_file,
                                              "Serve HTTPS with this PEM certificate chain")
                                   ->type_name("FILE");
    CLI::Option* key =
        app.add_option("--tls-key", key_file, "The certificate's PEM key")->type_name("FILE");
    // Each option needs the other, so one given alone fails in `parse`, and the test of
    // `certificate` below vouches for both names.
    certificate->needs(key);
    key->needs(certificate);

    // Only the request for help is caught. Other parse errors derive from std::runtime_error and
    // go on to the caller.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return std::nullopt;
    }
    settings.listen = read_address(listen);
    if (*certificate) {
        settings.tls.emplace();
        settings.tls->certificate = read_file(certificate_file);
        settings.tls->key = read_file(key_file);
    }
    return settings;
}

}  // namespace server
