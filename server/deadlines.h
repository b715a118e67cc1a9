#pragma once

#include <chrono>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>

namespace server {

/// Holds each connection to a time limit that no trickle of bytes extends, so that a peer cannot
/// keep a connection for ever by sending a little now and then. One limit runs from the moment a
/// connection is accepted or answered to the first line of its next request, another from that
/// line to the request's last byte. While the server works on a request, neither runs. A socket
/// whose time is up is shut down, and its connection ends as if the peer had hung up.
class Deadlines {
public:
    using Clock = std::chrono::steady_clock;

    Deadlines(Clock::duration to_first_line, Clock::duration to_last_byte)
        : to_first_line_(to_first_line), to_last_byte_(to_last_byte) {}

    /// At arrival, and after each answer.
    void await_request(int socket, Clock::time_point now) { set(socket, now + to_first_line_); }
    /// At a request's first line.
    void receive_request(int socket, Clock::time_point now) { set(socket, now + to_last_byte_); }
    /// Once the request is whole, and when the socket closes.
    void clear(int socket);

    void shut_down_overdue(Clock::time_point now);
    /// The earliest deadline, if any.
    std::optional<Clock::time_point> next() const;

private:
    void set(int socket, Clock::time_point deadline);

    Clock::duration to_first_line_;
    Clock::duration to_last_byte_;
    std::set<std::pair<Clock::time_point, int>> soonest_first_;
    std::unordered_map<int, Clock::time_point> deadlines_;
};

}  // namespace server
