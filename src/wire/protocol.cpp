/*
 * Translates between endpoints and server paths through one table, in which the value of an
 * Endpoint is its index, so a new endpoint needs its file at the same place in kFiles.
 */
#include "wire/protocol.h"

#include <algorithm>
#include <array>

namespace wire {
namespace {

constexpr std::string_view kFolder = "/ka_zibbo/php_ka_zibbo_google/";

// In the order of Endpoint.
constexpr std::array<std::string_view, 6> kFiles = {
    "create_standard_user.php", "store_all_standard_user.php", "retrieve_fb_user.php",
    "deactivate_old_fb.php",    "store_performance.php",       "retrieve_version.php",
};

}  // namespace

std::string path_of(Endpoint endpoint) {
    return std::string(kFolder).append(kFiles.at(static_cast<std::size_t>(endpoint)));
}

std::optional<Endpoint> endpoint_at(std::string_view path) {
    if (!path.starts_with(kFolder)) return std::nullopt;
    // The rest of the path must equal a file name in full, so one with a query behind it finds
    // nothing.
    const auto* file = std::ranges::find(kFiles, path.substr(kFolder.size()));
    if (file == kFiles.end()) return std::nullopt;
    return static_cast<Endpoint>(file - kFiles.begin());
}

}  // namespace wire
