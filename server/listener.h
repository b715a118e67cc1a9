#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "server/descriptor.h"

namespace server {

struct Address {
    std::string host;
    std::uint16_t port = 0;

    /// Reads "HOST:PORT", where an IPv6 host stands in square brackets.
    static std::optional<Address> parse(std::string_view text);
    std::string to_string() const;
};

/// A listening socket, and the address that it was given.
struct Listener {
    Descriptor socket;
    Address address;
};

/// Port 0 takes any free port. Throws std::runtime_error with a line for the operator.
Listener listen_on(const Address& address);

}  // namespace server
