#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "bake/support/files.h"

namespace bake {

/// SHA-256, in hexadecimal.
std::string digest(std::string_view bytes);

/// Results of slow work, filed under the digest of everything that decides them, so an entry never
/// goes stale. Any number of threads and builds may share a folder, and it may be deleted at will.
class Cache {
public:
    explicit Cache(Path folder) : folder_(std::move(folder)) {}

    bool holds(const std::string& key) const;

    /// What is filed under `key`, which `make` supplies if nothing is yet.
    std::string remember(const std::string& key, const std::function<std::string()>& make) const;

private:
    Path folder_;
};

}  // namespace bake
