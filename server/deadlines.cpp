/*
 * Keeps a state for each open connection and, while its time is limited, a deadline that stands
 * both in its entry and in a set ordered by time. Changes of state go through enter(), which keeps
 * the two in step. An epoll set of quiet sockets shows when a request begins. No thread or timer
 * runs here: the caller passes in the time, learns from next() when to wake, and then has to call
 * shut_down_overdue().
 */
#include "server/deadlines.h"

#include <array>
#include <cerrno>
#include <new>
#include <system_error>

#include <sys/epoll.h>
#include <sys/socket.h>

namespace server {

Deadlines::Deadlines(const Limits& limits)
    : limits_(limits), quiet_sockets_(epoll_create1(EPOLL_CLOEXEC)) {
    if (!quiet_sockets_)
        throw std::system_error(errno, std::generic_category(), "cannot watch connections");
}

void Deadlines::arrive(int socket, Clock::time_point now) {
    // The system reuses socket numbers, so an entry left under this one must go, or its age and
    // answer count would pass to the new connection.
    leave(socket);
    Connection& connection = connections_[socket];
    connection.opened = now;
    enter(socket, connection, State::quiet, now + limits_.quiet);
    watch(socket, EPOLL_CTL_ADD);
}

void Deadlines::note_arrivals(Clock::time_point now) {
    std::array<epoll_event, 64> events;
    int count = 0;
    // A full batch means that more may be waiting: 130 ready sockets take calls that return 64, 64
    // and 2. The timeout of 0 never blocks, and a failed call returns -1, which ends the loop.
    do {
        count = epoll_wait(quiet_sockets_.get(), events.data(), events.size(), 0);
        for (int event = 0; event < count; ++event) begin_request(events[event].data.fd, now);
    } while (count == static_cast<int>(events.size()));
}

void Deadlines::receive_request(int socket, Clock::time_point now) {
    begin_request(socket, now);
}

void Deadlines::work(int socket) {
    if (const auto found = connections_.find(socket); found != connections_.end())
        enter(socket, found->second, State::working, std::nullopt);
}

bool Deadlines::answer(int socket, Clock::time_point now) {
    const auto found = connections_.find(socket);
    if (found == connections_.end()) return false;
    Connection& connection = found->second;
    enter(socket, connection, State::answering, now + limits_.answering);
    // The count includes this answer, so with a limit of 100 the hundredth is the last.
    return ++connection.answers >= limits_.answers || now - connection.opened >= limits_.lifetime;
}

void Deadlines::await_request(int socket, Clock::time_point now) {
    const auto found = connections_.find(socket);
    if (found == connections_.end()) return;
    enter(socket, found->second, State::quiet, now + limits_.quiet);
    // The one-shot watch is disarmed but still registered, so it is modified, not added again.
    watch(socket, EPOLL_CTL_MOD);
}

void Deadlines::leave(int socket) {
    if (const auto gone = connections_.extract(socket); gone && gone.mapped().deadline)
        soonest_first_.erase({*gone.mapped().deadline, socket});
}

void Deadlines::shut_down_overdue(Clock::time_point now) {
    // Clearing the deadline takes the socket out of the set, which lets the loop advance. The
    // entry itself stays until leave().
    while (!soonest_first_.empty() && soonest_first_.begin()->first <= now) {
        const int socket = soonest_first_.begin()->second;
        shutdown(socket, SHUT_RDWR);
        Connection& connection = connections_.at(socket);
        enter(socket, connection, connection.state, std::nullopt);
    }
}

std::optional<Deadlines::Clock::time_point> Deadlines::next() const {
    if (soonest_first_.empty()) return std::nullopt;
    return soonest_first_.begin()->first;
}

void Deadlines::enter(int socket, Connection& connection, State state,
                      std::optional<Clock::time_point> deadline) {
    if (connection.deadline) soonest_first_.erase({*connection.deadline, socket});
    connection.state = state;
    connection.deadline.reset();
    if (!deadline) return;
    try {
        // The set comes first: if it runs out of memory, the entry has no deadline either, and the
        // two still agree.
        soonest_first_.emplace(*deadline, socket);
        connection.deadline = deadline;
    } catch (const std::bad_alloc&) {
        // Memory has run out: a connection that cannot be held to its time is not kept.
        shutdown(socket, SHUT_RDWR);
    }
}

// Acts only on a quiet connection, so a request noticed by its first byte and again at its first
// line keeps its first deadline.
void Deadlines::begin_request(int socket, Clock::time_point now) {
    const auto found = connections_.find(socket);
    if (found != connections_.end() && found->second.state == State::quiet)
        enter(socket, found->second, State::receiving, now + limits_.receiving);
}

void Deadlines::watch(int socket, int operation) const {
    // A one-shot watch disarms itself once it reports, so a quiet spell costs one call, and a
    // busy connection no wake-ups. Should the kernel refuse, the request line starts the clock.
    epoll_event event = {.events = EPOLLIN | EPOLLONESHOT, .data = {.fd = socket}};
    epoll_ctl(quiet_sockets_.get(), operation, socket, &event);
}

}  // namespace server
