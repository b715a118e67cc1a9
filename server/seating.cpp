#include "server/seating.h"

#include <sys/socket.h>

namespace server {

void Seating::arrive(int socket) {
    if (places_.size() == seats_) {
        const int idlest = idlest_first_.front();
        // The socket's owner sees the end of the stream and closes it.
        shutdown(idlest, SHUT_RDWR);
        leave(idlest);
    }
    // The seat is made apart from the queue, so that memory running out leaves no socket queued
    // without a place.
    std::list<int> seat{socket};
    places_[socket] = seat.begin();
    idlest_first_.splice(idlest_first_.end(), seat);
}

void Seating::note_request(int socket) {
    if (const auto place = places_.find(socket); place != places_.end())
        idlest_first_.splice(idlest_first_.end(), idlest_first_, place->second);
}

void Seating::leave(int socket) {
    if (const auto place = places_.extract(socket)) idlest_first_.erase(place.mapped());
}

}  // namespace server
