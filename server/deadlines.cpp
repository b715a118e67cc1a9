#include "server/deadlines.h"

#include <sys/socket.h>

namespace server {

void Deadlines::clear(int socket) {
    if (const auto deadline = deadlines_.extract(socket))
        soonest_first_.erase({deadline.mapped(), socket});
}

void Deadlines::shut_down_overdue(Clock::time_point now) {
    while (!soonest_first_.empty() && soonest_first_.begin()->first <= now) {
        const int socket = soonest_first_.begin()->second;
        shutdown(socket, SHUT_RDWR);
        clear(socket);
    }
}

std::optional<Deadlines::Clock::time_point> Deadlines::next() const {
    if (soonest_first_.empty()) return std::nullopt;
    return soonest_first_.begin()->first;
}

void Deadlines::set(int socket, Clock::time_point deadline) {
    clear(socket);
    deadlines_.emplace(socket, deadline);
    soonest_first_.emplace(deadline, socket);
}

}  // namespace server
