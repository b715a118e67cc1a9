/*
 * Runs the server program as a child process and learns from its output where it listens.
 */
#include "process/server_process.h"

namespace process {
namespace {

// Port 0 lets the system choose a free port. The program must come first, and the caller's flags
// follow the fixed ones.
std::vector<std::string> command(const std::string& database, std::vector<std::string> flags) {
    flags.insert(flags.begin(), {server_program(), "--listen", "127.0.0.1:0", "--db", database});
    return flags;
}

}  // namespace

std::string server_program() {
    return ZIBBO_SERVER;
}

// The base class starts the child before url_ is initialised, so there is output to wait for.
ServerProcess::ServerProcess(const std::string& database, const std::vector<std::string>& flags)
    : Child(command(database, flags)), url_(wait_for_line("Listening on ")) {}

std::uint16_t ServerProcess::port() const {
    return std::stoi(url_.substr(url_.rfind(':') + 1));
}

}  // namespace process
