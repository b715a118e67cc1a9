#pragma once

#include <optional>
#include <string>

#include "server/api.h"
#include "server/http_server.h"
#include "server/listener.h"

namespace server {

/// What the operator asks for on the command line.
struct Settings {
    Address listen;
    std::string database;
    Release latest;
    std::optional<TlsIdentity> tls;
};

/// Nothing when the operator only asked for help, which has then been printed. Throws
/// std::runtime_error with one line that says what is wrong.
std::optional<Settings> read_settings(int argc, const char* const* argv);

}  // namespace server
