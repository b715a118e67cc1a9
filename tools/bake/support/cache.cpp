/*
 * Names results by the hash of their inputs and keeps each as a file of that name in one folder.
 */
#include "bake/support/cache.h"

#include <glib.h>

#include "bake/support/owned.h"

namespace bake {

std::string digest(std::string_view bytes) {
    const Owned<gchar, g_free> hex(g_compute_checksum_for_data(
        G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(bytes.data()), bytes.size()));
    return hex.get();
}

bool Cache::holds(const std::string& key) const {
    return std::filesystem::exists(folder_ / key);
}

std::string Cache::remember(const std::string& key,
                            const std::function<std::string()>& make) const {
    if (holds(key)) return read_file(folder_ / key);
    // If `make` throws, nothing is filed and the next call tries again. Threads that miss together
    // each make the result.
    std::string bytes = make();
    write_file(folder_ / key, bytes);
    return bytes;
}

}  // namespace bake
