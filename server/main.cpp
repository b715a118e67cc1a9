#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <system_error>

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>
#include <sys/signalfd.h>
#include <sys/stat.h>

#include "server/api.h"
#include "server/http_server.h"
#include "server/listener.h"
#include "server/settings.h"

namespace server {
namespace {

/// Becomes readable at SIGTERM or SIGINT, which then no longer end the process by themselves.
Descriptor stop_signals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    sigprocmask(SIG_BLOCK, &signals, nullptr);
    Descriptor stop(signalfd(-1, &signals, SFD_CLOEXEC));
    if (!stop) throw std::system_error(errno, std::generic_category(), "cannot watch for signals");
    return stop;
}

Api open_api(const Settings& settings) {
    try {
        return {settings.database, settings.latest};
    } catch (const DatabaseError& error) {
        throw std::runtime_error(
            fmt::format("cannot use the database \"{}\": {}", settings.database, error.what()));
    }
}

void serve(const Settings& settings) {
    std::signal(SIGPIPE, SIG_IGN);
    // The database holds the player ids, each of which is the only key to its account.
    umask(S_IRWXG | S_IRWXO);
    const Descriptor stop = stop_signals();
    Listener listener = listen_on(settings.listen);
    Api api = open_api(settings);
    HttpServer http(api, std::move(listener.socket), {.tls = settings.tls});

    spdlog::info("Listening on {}://{}", settings.tls ? "https" : "http",
                 listener.address.to_string());
    http.run_until(stop);
    spdlog::info("Stopped");
}

}  // namespace
}  // namespace server

int main(int argc, char** argv) {
    try {
        spdlog::set_default_logger(spdlog::stderr_logger_st("zibbo-server"));
        if (const auto settings = server::read_settings(argc, argv)) server::serve(*settings);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zibbo-server: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
