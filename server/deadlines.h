#pragma once

#include <chrono>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>

#include "server/descriptor.h"

namespace server {

/// Holds each connection to time limits that no trickle of bytes extends, and to a share of the
/// server, so that no peer keeps a connection for ever, neither by sending a little now and then
/// nor by asking without pause. A connection is in turn quiet, from its acceptance or its last
/// answer to the first byte of its next request; receiving, from that byte to the request's last;
/// working, while the server answers, with no limit; and answering, until the peer has taken the
/// answer. A socket whose time is up, or whose deadline finds no memory, is shut down, and its
/// connection ends as if the peer had hung up. Apart from that, a connection's last answer is the
/// one that reaches a count, or the first once the connection is old.
class Deadlines {
public:
    using Clock = std::chrono::steady_clock;

    struct Limits {
        Clock::duration quiet;
        Clock::duration receiving;
        Clock::duration answering;
        Clock::duration lifetime;
        unsigned answers;
    };

    /// Throws std::system_error when the kernel cannot watch the quiet sockets.
    explicit Deadlines(const Limits& limits);

    /// Readable when a quiet socket may have received a byte.
    const Descriptor& arrivals() const { return quiet_sockets_; }

    /// When the socket is accepted. Throws std::bad_alloc when memory has run out.
    void arrive(int socket, Clock::time_point now);
    /// Starts the request's time on every quiet socket that has a byte waiting. Before the library
    /// reads, since a byte that it has taken no longer shows.
    void note_arrivals(Clock::time_point now);
    /// At a request's first line, for a request whose first byte the library took unnoticed.
    void receive_request(int socket, Clock::time_point now);
    /// Once the request is whole.
    void work(int socket);
    /// When an answer is queued. True when it is to be the connection's last.
    bool answer(int socket, Clock::time_point now);
    /// Once the peer has taken the answer.
    void await_request(int socket, Clock::time_point now);
    /// When the socket closes.
    void leave(int socket);

    void shut_down_overdue(Clock::time_point now);
    /// The earliest deadline, if any.
    std::optional<Clock::time_point> next() const;

private:
    enum class State { quiet, receiving, working, answering };

    struct Connection {
        Clock::time_point opened;
        State state = State::quiet;
        std::optional<Clock::time_point> deadline;
        unsigned answers = 0;
    };

    void enter(int socket, Connection& connection, State state,
               std::optional<Clock::time_point> deadline);
    void begin_request(int socket, Clock::time_point now);
    void watch(int socket, int operation) const;

    Limits limits_;
    Descriptor quiet_sockets_;
    std::unordered_map<int, Connection> connections_;
    std::set<std::pair<Clock::time_point, int>> soonest_first_;
};

}  // namespace server
