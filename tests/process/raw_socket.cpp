/*
 * Wraps plain TCP sockets on the loopback address, so that tests can send and receive exact bytes.
 * A socket comes from connecting, listening or accepting, and its object closes it. Failed calls
 * that pass through `checked()` throw with the system's error.
 */
#include "process/raw_socket.h"

#include <cerrno>
#include <system_error>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "process/child.h"

namespace process {
namespace {

int checked(int result, const char* what) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), what);
    return result;
}

int new_socket() {
    // `SOCK_CLOEXEC` keeps the socket out of programs the test starts; a copy there would hold the
    // connection open.
    return checked(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0), "socket");
}

sockaddr_in loopback(std::uint16_t port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

}  // namespace

// Takes over the descriptor. The timeouts keep a silent peer from blocking a test for longer than
// `kPatience`.
RawSocket::RawSocket(int fd) : fd_(fd) {
    const timeval patience = {.tv_sec = kPatience.count()};
    setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
}

RawSocket::~RawSocket() {
    if (fd_ >= 0) close(fd_);
}

RawSocket RawSocket::connect_to(std::uint16_t port) {
    RawSocket socket(new_socket());
    sockaddr_in address = loopback(port);
    // If this throws, `socket` is destroyed and closes the descriptor.
    checked(connect(socket.fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), "connect");
    return socket;
}

RawSocket RawSocket::connect_narrowly_to(std::uint16_t port) {
    RawSocket socket(new_socket());
    // Both count only before the connection opens. Loopback's segments are otherwise so large
    // that the peer's send buffer grows to megabytes.
    const int window = 4 << 10;
    const int segment = 536;
    setsockopt(socket.fd_, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
    setsockopt(socket.fd_, IPPROTO_TCP, TCP_MAXSEG, &segment, sizeof segment);
    sockaddr_in address = loopback(port);
    checked(connect(socket.fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), "connect");
    return socket;
}

RawSocket RawSocket::listen() {
    RawSocket socket(new_socket());
    // Port 0 lets the system pick a free one, which `port()` then reads back.
    sockaddr_in address = loopback(0);
    checked(bind(socket.fd_, reinterpret_cast<sockaddr*>(&address), sizeof address), "bind");
    checked(::listen(socket.fd_, SOMAXCONN), "listen");
    return socket;
}

std::uint16_t RawSocket::port() const {
    sockaddr_in address = {};
    socklen_t size = sizeof address;
    checked(getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size), "getsockname");
    return ntohs(address.sin_port);
}

bool RawSocket::is_ready() const {
    pollfd watched = {.fd = fd_, .events = POLLIN};
    // A timeout of 0 makes this a glance, not a wait. On a listening socket, readable means that a
    // connection can be accepted; on others it can also mean that the peer has closed.
    return poll(&watched, 1, 0) > 0;
}

bool RawSocket::has_hung_up() const {
    // `POLLRDHUP` reports that the peer has closed its sending side, even while bytes are still
    // unread.
    pollfd watched = {.fd = fd_, .events = POLLRDHUP};
    return poll(&watched, 1, 0) > 0;
}

RawSocket RawSocket::accept() const {
    return RawSocket(checked(accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC), "accept"));
}

// `MSG_NOSIGNAL` keeps a closed connection from killing the test with SIGPIPE.
void RawSocket::send(std::string_view bytes) const {
    ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

// Returns what one read yields, at most 4096 bytes, so a longer message takes several calls. Empty
// means closed or reset by the peer; a timeout throws.
std::string RawSocket::receive() const {
    char bytes[4096];
    const int count = static_cast<int>(recv(fd_, bytes, sizeof bytes, 0));
    if (count < 0 && errno == ECONNRESET) return "";
    return {bytes, bytes + checked(count, "receive")};
}

}  // namespace process
