#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "server/api.h"
#include "server/descriptor.h"

namespace server {

/// A certificate chain and its private key, as PEM texts.
struct TlsIdentity {
    std::string certificate;
    std::string key;
};

struct HttpOptions {
    std::optional<TlsIdentity> tls;
    /// How long a connection may stay silent after it is accepted or answered.
    std::chrono::seconds idle_timeout{10};
    /// How long a request may take from its first byte to its last. The game's take a fraction of
    /// a second.
    std::chrono::milliseconds request_deadline{10'000};
    /// How long the peer may leave an answer untaken.
    std::chrono::milliseconds answer_deadline{10'000};
    /// A connection's last answer is the one that reaches this count, or the first once it is this
    /// old, so that no peer holds one for ever by asking without pause. The game's client opens
    /// another.
    unsigned answers_per_connection = 100;
    std::chrono::seconds connection_lifetime{60};
    unsigned max_connections = 10'000;  // fewer if the process may not open that many files
};

/// Serves an Api over HTTP or HTTPS, on the calling thread. Each turn of its loop reads whatever
/// has arrived on any connection and hands the whole requests to the Api as one batch, so the
/// busier the server is, the more requests share a commit. When memory runs out, the connections
/// that needed it are hung up on, and the others are served.
class HttpServer {
public:
    /// Throws std::runtime_error with a line for the operator.
    HttpServer(Api& api, Descriptor listening_socket, HttpOptions options);
    ~HttpServer();

    /// Returns once `stop` is readable, after answering the requests that it has read.
    void run_until(const Descriptor& stop);

private:
    class Daemon;
    std::unique_ptr<Daemon> daemon_;
};

}  // namespace server
