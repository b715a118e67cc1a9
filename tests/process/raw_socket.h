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
    /// Connects with a small window and small segments, so that the buffers on both ends fill
    /// after a few tens of kilobytes while the peer does not read.
    static RawSocket connect_narrowly_to(std::uint16_t port);
    /// Listens on a free port. Peers can connect and send without ever being accepted.
    static RawSocket listen();

    RawSocket(RawSocket&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    ~RawSocket();

    std::uint16_t port() const;
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port()); }

    /// Whether `accept` or `receive` would return at once.
    bool is_ready() const;
    /// Whether the peer has hung up, even while what it sent before is still unread.
    bool has_hung_up() const;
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
