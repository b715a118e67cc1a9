/*
 * Fails the first allocation inside Seating::arrive, then the second and so on, and checks each
 * time that the socket concerned was left without a seat.
 */
#include "server/seating.h"

#include <new>

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include "server/failing_allocation.h"

namespace server {
namespace {

/// A connected pair of sockets: the server's end, and its peer's, which tells a shut-down.
class Peer {
public:
    Peer() { socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends_); }
    Peer(const Peer&) = delete;
    Peer& operator=(const Peer&) = delete;
    ~Peer() {
        close(ends_[0]);
        close(ends_[1]);
    }

    int socket() const { return ends_[0]; }
    bool is_shut_out() const {
        char byte = 0;
        // Zero means the other end was shut down. With nothing to read yet, recv returns -1
        // instead, which counts as still connected.
        return recv(ends_[1], &byte, 1, MSG_DONTWAIT) == 0;
    }

private:
    int ends_[2] = {-1, -1};
};

TEST(Seating, ASocketThatMemoryCannotSeatHoldsNoSeat) {
    bool failed = true;
    for (unsigned nth = 1; failed && nth < 100; ++nth) {
        SCOPED_TRACE(nth);
        Seating seating(1);
        const Peer unseated, seated, newcomer;
        try {
            const FailingAllocation failing(std::this_thread::get_id(), nth);
            seating.arrive(unseated.socket());
            // A throw skips this line and leaves failed true, so the loop goes on until arrive
            // needs fewer than nth allocations.
            failed = failing.has_failed();
        } catch (const std::bad_alloc&) {
        }
        if (!failed) break;
        // With a single seat, the newcomer displaces whoever holds it.
        seating.arrive(seated.socket());
        seating.arrive(newcomer.socket());
        EXPECT_TRUE(seated.is_shut_out()) << "the seat went to a socket that memory could not seat";
        EXPECT_FALSE(newcomer.is_shut_out());
    }
    EXPECT_FALSE(failed);
}

}  // namespace
}  // namespace server
