#pragma once

#include <string>
#include <thread>

#include "process/raw_socket.h"
#include "wire/protocol.h"

namespace zibbo::test {

/// Stands between the game and a server and passes each request on, one at a time, except those to
/// one endpoint: there it hangs up without an answer, as a network that fails at that moment would.
class DroppingProxy {
public:
    DroppingProxy(const std::string& server, const std::string& trusted_certificate,
                  wire::Endpoint dropped);

    std::string url() const { return listener_.url(); }
    std::uint16_t port() const { return listener_.port(); }

private:
    const process::RawSocket listener_ = process::RawSocket::listen();
    std::jthread serving_;
};

}  // namespace zibbo::test
