#include "server/listener.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "wire/values.h"

namespace server {
namespace {

[[noreturn]] void fail(const Address& address, const char* reason) {
    throw std::runtime_error(fmt::format("cannot listen on {}: {}", address.to_string(), reason));
}

std::unique_ptr<addrinfo, void (*)(addrinfo*)> resolve(const Address& address) {
    const addrinfo hints = {.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    const int status =
        getaddrinfo(address.host.c_str(), std::to_string(address.port).c_str(), &hints, &found);
    if (status != 0) fail(address, gai_strerror(status));
    return {found, freeaddrinfo};
}

std::uint16_t port_of(const Descriptor& socket) {
    // An IPv4 address is shorter, and keeps its port in the same place.
    sockaddr_in6 bound = {};
    socklen_t size = sizeof bound;
    getsockname(socket.get(), reinterpret_cast<sockaddr*>(&bound), &size);
    return ntohs(bound.sin6_port);
}

}  // namespace

std::optional<Address> Address::parse(std::string_view text) {
    const std::size_t colon = text.rfind(':');
    if (colon == std::string_view::npos) return std::nullopt;
    std::string_view host = text.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    const std::optional<int> port = wire::parse_integer(text.substr(colon + 1));
    if (host.empty() || !port || !std::in_range<std::uint16_t>(*port)) return std::nullopt;
    return Address{std::string(host), static_cast<std::uint16_t>(*port)};
}

std::string Address::to_string() const {
    const bool ipv6 = host.find(':') != std::string::npos;
    return ipv6 ? fmt::format("[{}]:{}", host, port) : fmt::format("{}:{}", host, port);
}

Listener listen_on(const Address& address) {
    const auto resolved = resolve(address);
    Descriptor socket(::socket(resolved->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    // Lets a restarted server have its port back while the old connections linger.
    const int reuse = 1;
    if (!socket || setsockopt(socket.get(), SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse) != 0 ||
        bind(socket.get(), resolved->ai_addr, resolved->ai_addrlen) != 0 ||
        listen(socket.get(), SOMAXCONN) != 0)
        fail(address, std::strerror(errno));
    const std::uint16_t port = port_of(socket);
    return {std::move(socket), {address.host, port}};
}

}  // namespace server
