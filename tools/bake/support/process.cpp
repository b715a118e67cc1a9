/*
 * Runs another program through GLib, waits for it to end and hands back its output followed by its
 * error output. A failed run puts the same text in the exception.
 */
#include "bake/support/process.h"

#include <fmt/format.h>
#include <glib.h>

#include "bake/support/error.h"
#include "bake/support/owned.h"

namespace bake {

std::string run_program(std::vector<std::string> command, const Path& folder) {
    // The extra last element stays null, which ends the argument list. The pointers lead into
    // `command`, which outlives the call.
    std::vector<char*> arguments(command.size() + 1);
    for (std::size_t i = 0; i < command.size(); ++i) arguments[i] = command[i].data();

    char* output = nullptr;
    char* complaints = nullptr;
    int status = 0;
    GError* failure = nullptr;
    if (!g_spawn_sync(folder.c_str(), arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr,
                      nullptr, &output, &complaints, &status, &failure)) {
        throw Error(Owned<GError, g_error_free>(failure)->message);
    }
    std::string printed = fmt::format("{}{}", output, complaints);
    g_free(output);
    g_free(complaints);
    if (status != 0) throw Error(fmt::format("{} failed: {}", command.front(), printed));
    return printed;
}

}  // namespace bake
