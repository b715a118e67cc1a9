/*
 * Tests how the client copes with a server that closes connections. The client and the hand-played
 * server share one thread: waiting on the server's side means polling the client, so both move on
 * in turn. The test posts, accepts the connection, answers on it, and waits for the completion to
 * set its result.
 */
#include "platform/curl_http.h"

#include <functional>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "process/child.h"
#include "process/raw_socket.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using process::RawSocket;

// Also marks the end of a request for `hear_request`, as the body comes last.
const std::string kForm = "zem_id=77";
const std::string kKeptAlive = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
const std::string kLast = "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 2\r\n\r\nok";

/// Plays a server by hand, one step at a time, while the game's client runs between the steps.
class HandServer {
public:
    explicit HandServer(CurlHttp& http) : http_(http) {}

    std::string url() const { return listener_.url(); }

    /// A new connection, once its first request has arrived whole.
    std::optional<RawSocket> accept_request() {
        if (!until([&] { return listener_.is_ready(); })) return std::nullopt;
        RawSocket connection = listener_.accept();
        if (!hear_request(connection)) return std::nullopt;
        return connection;
    }

    /// Reads a whole request. False when the client hung up first.
    bool hear_request(const RawSocket& connection) {
        std::string heard;
        while (!heard.ends_with(kForm)) {
            if (!until([&] { return connection.is_ready(); })) return false;
            const std::string more = connection.receive();
            if (more.empty()) return false;
            heard += more;
        }
        return true;
    }

    /// Lets the client run until `condition` holds. False if it never does.
    bool until(const std::function<bool()>& condition) {
        return process::eventually([&] {
            // Without this poll the client would neither send nor receive, and the condition might
            // not come true.
            http_.poll(10ms);
            return condition();
        });
    }

private:
    CurlHttp& http_;
    const RawSocket listener_ = RawSocket::listen();
};

TEST(CurlHttp, OpensAnotherConnectionWhenTheServerEndsOne) {
    struct Case {
        const char* what;
        const std::string& first_answer;
        bool hangs_up_on_the_next_request;
    };
    const Case cases[] = {
        {"hangs up after a kept-alive answer", kKeptAlive, false},
        {"says that its answer is the last", kLast, false},
        {"hangs up as the next request arrives", kKeptAlive, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // A new client for each case, so that no open connection is left over from the one before.
        CurlHttp http;
        HandServer server(http);
        // The outer optional says whether the completion ran, the inner one whether it brought an
        // answer.
        std::optional<std::optional<std::string>> heard;
        const auto post = [&] {
            heard.reset();
            http.post(server.url(), kForm,
                      [&](std::optional<std::string> answer) { heard = std::move(answer); });
        };

        post();
        {
            const std::optional<RawSocket> first = server.accept_request();
            ASSERT_TRUE(first);
            first->send(test.first_answer);
            ASSERT_TRUE(server.until([&] { return heard.has_value(); }));
            EXPECT_EQ(*heard, "ok");
            // Hearing the new request on `first` proves that the connection was kept. Leaving the
            // block then closes it with that request unanswered, and the client has to send it
            // again by itself.
            if (test.hangs_up_on_the_next_request) {
                post();
                ASSERT_TRUE(server.hear_request(*first));
            }
        }
        // By now `first` is closed, so this post meets a connection that has ended.
        if (!test.hangs_up_on_the_next_request) post();
        const std::optional<RawSocket> second = server.accept_request();
        ASSERT_TRUE(second) << "no second connection";
        second->send(kKeptAlive);
        ASSERT_TRUE(server.until([&] { return heard.has_value(); }));
        EXPECT_EQ(*heard, "ok");
    }
}

}  // namespace
}  // namespace platform
