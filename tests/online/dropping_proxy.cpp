/*
 * Relays the game's requests to a server from a thread of its own, and hangs up on those for the
 * dropped endpoint. A connection is accepted, its one request is read whole, passed on and
 * answered before the next connection is looked at.
 */
#include "online/dropping_proxy.h"

#include <optional>

#include <fmt/core.h>

#include "process/server_probe.h"

namespace zibbo::test {
namespace {

struct Request {
    std::string path;
    std::string body;
};

constexpr std::string_view kHeadEnd = "\r\n\r\n";

// Enough HTTP for the game's client: a POST with a length and no continuation. None when the
// client hangs up before the request is whole.
std::optional<Request> read_request(const process::RawSocket& client) {
    std::string bytes;
    const auto receive = [&] {
        const std::string more = client.receive();
        bytes += more;
        return !more.empty();
    };
    std::size_t head_end = std::string::npos;
    while ((head_end = bytes.find(kHeadEnd)) == std::string::npos)
        if (!receive()) return std::nullopt;
    const std::size_t body_start = head_end + kHeadEnd.size();
    const std::size_t path_start = bytes.find(' ') + 1;
    Request request{.path = bytes.substr(path_start, bytes.find(' ', path_start) - path_start)};

    constexpr std::string_view kLength = "Content-Length: ";
    const std::size_t length_at = bytes.find(kLength);
    // Without the header `length_at` is npos, which is not below `head_end`, so the length is 0. A
    // match within the body is passed over likewise.
    const std::size_t length =
        length_at < head_end ? std::stoul(bytes.substr(length_at + kLength.size())) : 0;
    // Part of the body may have come along with the head, so the bytes already held count.
    while (bytes.size() < body_start + length)
        if (!receive()) return std::nullopt;
    request.body = bytes.substr(body_start, length);
    return request;
}

}  // namespace

DroppingProxy::DroppingProxy(const std::string& server, const std::string& trusted_certificate,
                             wire::Endpoint dropped)
    : serving_([this, server, trusted_certificate, dropped](const std::stop_token& stop) {
          process::ServerProbe upstream(server, trusted_certificate);
          while (!stop.stop_requested()) {
              // Sleeps between looks instead of blocking in accept, so that the stop asked for by
              // the jthread's destructor is seen.
              if (!listener_.is_ready()) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(1));
                  continue;
              }
              const process::RawSocket client = listener_.accept();
              const std::optional<Request> request = read_request(client);
              // The client hangs up on leaving the loop.
              if (!request || request->path == wire::path_of(dropped)) continue;
              const auto reply = upstream.send(request->path, request->body)
                                     .value_or(process::ServerProbe::Reply{.status = 502});
              client.send(
                  fmt::format("HTTP/1.1 {} -\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                              reply.status, reply.body.size(), reply.body));
          }
      }) {}

}  // namespace zibbo::test
