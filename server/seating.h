#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>

namespace server {

/// Keeps room for newcomers. When more sockets are open than there are seats, the one that has
/// gone longest without a whole request is shut down, so neither silent connections nor those that
/// dribble bytes to dodge the idle time-out can lock players out.
class Seating {
public:
    explicit Seating(std::size_t seats) : seats_(seats) {}

    /// Throws std::bad_alloc when memory has run out, and then changes nothing.
    void arrive(int socket);
    void note_request(int socket);
    void leave(int socket);

private:
    std::size_t seats_;
    std::list<int> idlest_first_;
    std::unordered_map<int, std::list<int>::iterator> places_;
};

}  // namespace server
