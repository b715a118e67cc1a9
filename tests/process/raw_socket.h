#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace process {

/// A bare TCP socket on loopback, for playing a peer that does not keep to HTTP. Whatever blocks
/// for longer than `kPatience` throws.
class RawSocket {
public:
    static RawSocket connect_to(std::uint16_t port);
    /// Listens on a free port. Peers can connect and send without ever being accepted.
    static RawSocket listen();

    RawSocket(RawSocket&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    ~RawSocket();

    std::uint16_t port() const;
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port()); }

    /// Whether `accept` or `receive` would return at once.
    bool is_ready() const;
    RawSocket accept() const;
    /// Sends as much as the peer takes before it hangs up.
    void send(std::string_view bytes) const;
    /// The next bytes to arrive; none when the peer has hung up.
    std::string receive() const;

private:
    explicit RawSocket(int fd);

    int fd_;
};

}  // namespace process
