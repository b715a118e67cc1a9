#pragma once

#include <string>

namespace platform {

/// How a request to an address would travel.
enum class Route {
    encrypted,
    /// Plain HTTP that stays on this machine.
    loopback,
    /// Anything else, where others could read or change it, and what is no address at all.
    exposed,
};

/// Reads the address exactly as the HTTP client will.
Route route_of(const std::string& url);

}  // namespace platform
