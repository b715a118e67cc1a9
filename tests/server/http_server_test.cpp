/*
 * Runs the HTTP server on a thread of the test and talks to it over real connections on the
 * loopback address. Running owns the server with its database and its stop signal, and gives out
 * raw sockets for tests that control the bytes and their timing, or a probe for whole requests.
 * The time limits are set to a second or two where a test waits for them, and to an hour where
 * they must not be what ends a connection. Several tests store an account through a probe while
 * another connection misbehaves, to show that the one thread still serves the rest.
 */
#include "server/http_server.h"

#include <fstream>
#include <list>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>
#include <malloc.h>
#include <sys/eventfd.h>

#include "process/certificate.h"
#include "process/child.h"
#include "process/raw_socket.h"
#include "process/scratch_folder.h"
#include "process/server_probe.h"
#include "server/failing_allocation.h"
#include "server/listener.h"

// Declared weak, so that the program links without a sanitizer. The address is then null, which
// heap_in_use tests before it calls.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes() __attribute__((weak));

namespace server {
namespace {

using namespace std::chrono_literals;
using process::account_form;
using process::RawSocket;
using testing::StartsWith;
using Clock = std::chrono::steady_clock;

/// A server on a thread of the test, with limits small enough to reach.
class Running {
public:
    // tls_ is declared before http_ and so reads the options before they are moved from.
    explicit Running(HttpOptions options = {})
        : tls_(options.tls.has_value()),
          http_(api_, std::move(listener_.socket), std::move(options)) {}
    // Makes the descriptor readable, which ends run_until. Without it the join of thread_ that
    // follows would wait forever.
    ~Running() { eventfd_write(stop_.get(), 1); }

    RawSocket connect() const { return RawSocket::connect_to(listener_.address.port); }
    RawSocket connect_narrowly() const {
        return RawSocket::connect_narrowly_to(listener_.address.port);
    }
    process::ServerProbe probe() const {
        return process::ServerProbe("http://" + listener_.address.to_string());
    }
    /// All that the server says to `request`, sent whole on a connection of its own, until it
    /// hangs up.
    std::string answers_to(std::string_view request) const;
    // Tells FailingAllocation which thread's allocations to count.
    std::thread::id thread() const { return thread_.get_id(); }

private:
    bool tls_;
    process::ScratchFolder folder_;
    Api api_{folder_.file("zibbo.db"), Release()};
    // Port 0 lets the system pick a free one, so clients must take the port from the listener's
    // address.
    Listener listener_ = listen_on({"127.0.0.1", 0});
    HttpServer http_;
    Descriptor stop_{eventfd(0, 0)};
    // Comes last so that the thread starts once all that it uses exists, and is joined before any
    // of it is destroyed.
    std::jthread thread_{[this] { http_.run_until(stop_); }};
};

std::string Running::answers_to(std::string_view request) const {
    if (!tls_) {
        const RawSocket socket = connect();
        socket.send(request);
        std::string heard;
        EXPECT_TRUE(process::eventually([&] {
            // receive would wait for data, so it is called only when there is something to read.
            // That leaves eventually in charge of how long to wait.
            if (!socket.is_ready()) return false;
            const std::string more = socket.receive();
            heard += more;
            // An empty receive means that the server has hung up, and so that the answers are
            // complete.
            return more.empty();
        })) << "still open";
        return heard;
    }
    // The client sends it all and leaves once the server hangs up, and not before.
    std::ofstream(folder_.file("request")) << request;
    // The request file is complete by now, since the temporary stream closes at the end of its
    // statement. exec puts openssl in the shell's place, so the child that is waited for is the
    // client itself, and its messages are kept out of the output.
    process::Child client({"sh", "-c",
                           "exec openssl s_client -quiet -connect " +
                               listener_.address.to_string() + " <" + folder_.file("request") +
                               " 2>/dev/null"});
    EXPECT_TRUE(process::eventually([&] { return client.has_ended(); })) << "still open";
    return client.output();
}

/// The PEM texts of `certificate` and its key.
TlsIdentity identity_of(const process::Certificate& certificate) {
    // Reads a file whole.
    const auto text_of = [](const std::string& file) {
        std::ostringstream text;
        text << std::ifstream(file).rdbuf();
        return text.str();
    };
    return {text_of(certificate.file()), text_of(certificate.key_file())};
}

const std::string kStorePath = "/ka_zibbo/php_ka_zibbo_google/store_all_standard_user.php";

// The length is what the caller claims, and some tests send more or less than that on purpose.
// With 0 the headers are a whole request, the shortest that gets an answer with status 200.
std::string store_headers(std::size_t body_size) {
    return "POST " + kStorePath +
           " HTTP/1.1\r\nHost: zibbo\r\nContent-Length: " + std::to_string(body_size) + "\r\n\r\n";
}

/// `text` cut into pieces of `size` bytes.
std::vector<std::string> pieces_of(std::string_view text, std::size_t size) {
    std::vector<std::string> pieces;
    // The last piece may be shorter: 12 bytes cut by 5 give pieces of 5, 5 and 2.
    for (std::size_t at = 0; at < text.size(); at += size)
        pieces.emplace_back(text.substr(at, size));
    return pieces;
}

// answered is true for an answer with status 200 alone; a refusal counts as a hang-up does.
struct Heard {
    bool answered = false;
    Clock::duration after{};
};

/// Sends `pieces` a `gap` apart until the server answers or hangs up, and says which it did how
/// long after the first piece.
Heard send_slowly(const RawSocket& socket, const std::vector<std::string>& pieces,
                  Clock::duration gap) {
    const Clock::time_point start = Clock::now();
    for (const std::string& piece : pieces) {
        // A socket is ready both when an answer has come and when the server has hung up. Either
        // way there is no point in sending more.
        if (socket.is_ready()) break;
        socket.send(piece);
        std::this_thread::sleep_for(gap);
    }
    // Waits for the server if it has said nothing yet. After a hang-up the text is empty and so
    // does not count as an answer.
    const bool answered = socket.receive().starts_with("HTTP/1.1 200");
    return {answered, Clock::now() - start};
}

/// One whole answer, or what came of it before the server hung up.
std::string receive_answer(const RawSocket& socket) {
    std::string answer;
    // One receive may bring part of an answer, so the pieces are gathered until the announced
    // length is there.
    for (std::string more = socket.receive(); !more.empty(); more = socket.receive()) {
        answer += more;
        const std::size_t head = answer.find("\r\n\r\n");
        const std::size_t length = answer.find("Content-Length: ");
        // The number is read only once the blank line after the headers has come, since before
        // that it could be cut short.
        if (head == std::string::npos || length == std::string::npos) continue;
        // The 4 is the blank line and its line end, the 16 the length of the header's name with
        // colon and space. With the headers ending at 50 and a body of 22 bytes, the answer is
        // whole at 76.
        if (answer.size() >= head + 4 + std::stoul(answer.substr(length + 16))) break;
    }
    return answer;
}

TEST(HttpServer, AnswersPostsToTheSixEndpointsAndNothingMore) {
    const Running server;
    process::ServerProbe probe = server.probe();
    const std::string folder = "/ka_zibbo/php_ka_zibbo_google/";
    for (const char* name : {"create_standard_user", "store_all_standard_user", "retrieve_fb_user",
                             "deactivate_old_fb", "store_performance", "retrieve_version"}) {
        // A post without fields still gets 200, so the status says that the endpoint took the
        // request and the body says what became of it.
        EXPECT_EQ(probe.send(folder + name + ".php", "").value().status, 200) << name;
        // Without a body the probe does not post, and the path is then known but the method
        // refused.
        EXPECT_EQ(probe.send(folder + name + ".php", std::nullopt).value().status, 405) << name;
        EXPECT_EQ(probe.send(folder + name, "").value().status, 404) << name;
    }
    EXPECT_EQ(probe.send("/retrieve_version.php", "").value().status, 404);
}

TEST(HttpServer, RefusesAnOversizedOrUnfinishedBodyWhole) {
    const Running server;
    process::ServerProbe probe = server.probe();
    // The body is a valid account up to its padding, so a server that stored what it had of it
    // would leave a trace for the last check.
    const std::string body = account_form("77").encode() + "&padding=";

    const auto refused = probe.send(kStorePath, body + std::string(100'000, 'x')).value();
    EXPECT_EQ(refused.status, 413);
    EXPECT_EQ(refused.body, "result_message=Error");

    const RawSocket endless = server.connect();
    // Announces a billion bytes and sends five MiB of them. The server must hang up without
    // waiting for the rest.
    endless.send(store_headers(1'000'000'000) + body + std::string(5 << 20, 'x'));
    EXPECT_EQ(endless.receive(), "");

    // Announces one byte more than it sends and then closes, as the socket lasts no longer than
    // the statement.
    server.connect().send(store_headers(body.size() + 1) + body);
    server.connect().send("\x16\x03\xFF nonsense\r\n\r\n");

    // Success means that the account was made just now. Had any of the requests above been stored,
    // the answer would be existing.
    EXPECT_EQ(probe.account("77").text("result_message"), "Success");
}

TEST(HttpServer, RefusesARequestWhoseLengthReadsTwoWaysAndHangsUp) {
    // A proxy in front may read the other header, and so take what follows the body here for a
    // request of its own, or the reverse. It may also read a length or a coding where the library
    // reads none: after white space before a colon, on a folded line, or after a bare return.
    const std::string next =
        "POST /ka_zibbo/php_ka_zibbo_google/retrieve_version.php HTTP/1.1\r\n"
        "Host: zibbo\r\nContent-Length: 21\r\nConnection: close\r\n\r\n"
        "systemCall=checkLogin";
    // The length of a whole request, so a header with it claims that the next request is the body
    // of the one before.
    const std::string size = std::to_string(next.size());
    const std::string length = "Content-Length: " + size;
    // A chunk of size zero, which ends a chunked body.
    const std::string last_chunk = "0\r\n\r\n";
    // Covers the last chunk and the next request together. Read by length, all that follows is one
    // body; read by chunks, the body ends after 5 bytes and a second request begins.
    const std::string longer = "Content-Length: " + std::to_string(last_chunk.size() + next.size());
    const std::string chunked = "Transfer-Encoding: chunked";
    // Replaces the first colon alone. With a line break after it the value moves to the next line,
    // and with a space or tab before it the name no longer ends at the colon.
    const auto colon_as = [](std::string header, const char* colon) {
        return header.replace(header.find(':'), 1, colon);
    };
    struct Case {
        const char* what;
        std::vector<std::string> headers;
        std::string body;  // before the next request
        unsigned status;
    };
    // The accepted rows come close to the refused ones, so that the check cannot be met by turning
    // away every unusual header.
    const Case cases[] = {
        // clang-format off
        // what                          headers                                body        status
        {"one length",                   {"Content-Length: 0"},                 "",         200},
        {"chunks alone",                 {chunked},                             last_chunk, 200},
        {"two lengths",                  {"Content-Length: 0", length},         "",         400},
        {"one length twice",             {length, length},                      "",         400},
        {"a list of one length",         {length + ", " + size},                "",         400},
        {"a length and chunks",          {longer, chunked},                     last_chunk, 400},
        {"chunks and a length",          {chunked, longer},                     last_chunk, 400},
        {"another coding",               {"Transfer-Encoding: gzip", length},   "",         400},
        {"chunks after another coding",  {"Transfer-Encoding: gzip, chunked"},  last_chunk, 400},
        {"chunks twice",                 {chunked, chunked},                    last_chunk, 400},
        {"no space after the colon",     {"content-length:0"},                  "",         200},
        {"white space in a value",       {"X-Note:  1 \t 2 "},                  "",         200},
        {"a length's name, longer",      {"Content-Length-Hint: 1"},            "",         200},
        {"a space before the colon",     {colon_as(length, " :")},              "",         400},
        {"a tab before the colon",       {colon_as(length, "\t:")},             "",         400},
        {"a length on a folded line",    {colon_as(length, ":\r\n")},           "",         400},
        {"chunks with a spaced colon",   {colon_as(chunked, " :"), longer},     last_chunk, 400},
        {"chunks on a folded line",      {colon_as(chunked, ":\r\n"), longer},  last_chunk, 400},
        {"a spaced colon elsewhere",     {colon_as("X-Note: 1", " :")},         "",         400},
        {"a bare return in a value",     {"X-Note: 1\r" + length},              "",         400},
        // clang-format on
    };
    const process::Certificate certificate;
    for (const bool tls : {false, true}) {
        SCOPED_TRACE(tls ? "https" : "http");
        // An hour of idle time means that the server can only have hung up over the request, or
        // because the next one asked it to close.
        const Running server({.tls = tls ? std::optional(identity_of(certificate)) : std::nullopt,
                              .idle_timeout = 1h});
        for (const Case& test : cases) {
            SCOPED_TRACE(test.what);
            std::string request = "POST " + kStorePath + " HTTP/1.1\r\nHost: zibbo\r\n";
            for (const std::string& header : test.headers) request += header + "\r\n";
            // The next request goes out in the same send, so it is already waiting when the server
            // judges the first.
            request += "\r\n" + test.body + next;

            const std::string heard = server.answers_to(request);
            EXPECT_THAT(heard, StartsWith("HTTP/1.1 " + std::to_string(test.status)));
            // The version in the answer shows that the next request was served. That must happen
            // after an accepted request and must not after a refused one, whose remaining bytes
            // could be either body or request.
            EXPECT_EQ(heard.find("result_message=121") != std::string::npos, test.status == 200)
                << "the next request answered";
        }
    }
}

TEST(HttpServer, AnAllocationThatFailsEndsItsConnectionAndNothingElse) {
    const Running server;
    process::ServerProbe probe = server.probe();
    // For each n until the stores need fewer, the server's nth allocation fails while it takes two
    // stores on one connection, the second sent once the first is answered.
    bool failed = true;
    // If the nth allocation was not reached, failed turns false and the loop ends, since every
    // allocation up to there has had its turn. The bound stops a server that needs ever more.
    for (unsigned nth = 1; failed && nth < 1000; ++nth) {
        SCOPED_TRACE(nth);
        // New ids in each round, so that an account found below can only come from this round.
        const std::string ids[] = {"first" + std::to_string(nth), "second" + std::to_string(nth)};
        std::string heard[std::size(ids)];
        {
            // Armed for this block alone, so the probe's checks after it meet no failure. The
            // client's own allocations are on another thread and do not count.
            const FailingAllocation failing(server.thread(), nth);
            const RawSocket socket = server.connect();
            for (std::size_t store = 0; store < std::size(ids); ++store) {
                const std::string body = account_form(ids[store]).encode();
                socket.send(store_headers(body.size()) + body);
                heard[store] = receive_answer(socket);
            }
            // Must be asked before the block ends, as the destructor resets the countdown that it
            // reads.
            failed = failing.has_failed();
        }
        for (std::size_t store = 0; store < std::size(ids); ++store) {
            // A connection that failed may stay silent, but it must not give some other status.
            EXPECT_THAT(heard[store], testing::AnyOf("", StartsWith("HTTP/1.1 200"))) << store;
            // In a round with a failure a store may go unacknowledged. In the round without one
            // both must succeed.
            if (failed && !heard[store].ends_with("Success")) continue;
            EXPECT_THAT(heard[store], testing::EndsWith("result_message=Success")) << store;
            // The account must be there already when the probe asks. Success would mean that the
            // probe has just made it, and so that the acknowledged store was gone.
            EXPECT_EQ(probe.account(ids[store]).text("result_message"), "existing")
                << "an acknowledged store was lost";
        }
    }
    EXPECT_FALSE(failed) << "two stores took a thousand allocations";
    // The same server has lived through all the rounds and must still take a store.
    EXPECT_TRUE(probe.store(account_form("77")));
}

/// The bytes that the program holds from the heap.
std::size_t heap_in_use() {
    // The sanitizers' heap stands in for the C library's, which then shows nothing.
    if (__sanitizer_get_current_allocated_bytes) return __sanitizer_get_current_allocated_bytes();
    return mallinfo2().uordblks;
}

TEST(HttpServer, AKeptConnectionHoldsLessThanTheLongestBody) {
    const Running server;
    std::string body = account_form("77").encode() + "&padding=";
    // Fills the body up to 8192 bytes.
    body.resize(8 << 10, 'x');
    std::vector<RawSocket> kept;
    // Reserved before the first measurement, so the growth of the vector is not charged to the
    // connections.
    kept.reserve(100);
    const std::size_t before = heap_in_use();
    while (kept.size() < kept.capacity()) {
        kept.push_back(server.connect());
        kept.back().send(store_headers(body.size()) + body);
        // Waiting for the answer makes sure that the request was read and dealt with, so what is
        // measured is a connection at rest.
        ASSERT_THAT(receive_answer(kept.back()), StartsWith("HTTP/1.1 200"));
    }
    // The client's ends live in the same program and count as well. The average must still stay
    // below 8192 bytes, so a connection cannot keep the body it received.
    EXPECT_LT((heap_in_use() - before) / kept.size(), body.size());
}

TEST(HttpServer, HangsUpOnIdleConnections) {
    const Running server({.idle_timeout = 1s});
    // One connection sends nothing at all and the other stops within its body. Both must be closed
    // without an answer.
    const RawSocket silent = server.connect();
    const RawSocket stalled = server.connect();
    stalled.send(store_headers(100) + "zem_id=");
    EXPECT_EQ(silent.receive(), "");
    EXPECT_EQ(stalled.receive(), "");
}

TEST(HttpServer, HangsUpOnARequestThatTricklesInWhileServingOthers) {
    const Running server({.idle_timeout = 1s, .request_deadline = 1s});
    // Each sends a little more of its request well within the idle time-out.
    const std::pair<std::string, std::string> requests[] = {
        {"", "P"},
        {"POST " + kStorePath + " HTTP/1.1\r\n", "X-Slow: 1\r\n"},
        {store_headers(100), "z"},
    };
    std::list<std::pair<RawSocket, std::string>> open;
    for (const auto& [start, more] : requests) {
        open.emplace_back(server.connect(), more);
        open.back().first.send(start);
    }
    process::ServerProbe probe = server.probe();
    // Bounds the test if the server holds on to a connection.
    const auto give_up = std::chrono::steady_clock::now() + 10s;
    while (!open.empty() && std::chrono::steady_clock::now() < give_up) {
        std::this_thread::sleep_for(200ms);
        open.remove_if([](const auto& trickler) {
            const auto& [socket, more] = trickler;
            // Drops a connection when the server has hung up. If it said something first, the
            // connection stays in the list until the hang-up follows.
            if (socket.is_ready()) return socket.receive().empty();
            socket.send(more);
            return false;
        });
        // Sent in every round, so the server must serve others while the slow requests are open.
        EXPECT_TRUE(probe.store(account_form("77")));
    }
    EXPECT_TRUE(open.empty()) << open.size() << " still open";
}

TEST(HttpServer, LetsAKeptConnectionRestAndThenGivesARequestItsOwnTime) {
    const Running server({.idle_timeout = 2s, .request_deadline = 2s});
    const RawSocket socket = server.connect();
    socket.send(store_headers(0));
    ASSERT_THAT(receive_answer(socket), StartsWith("HTTP/1.1 200"));

    // Within the 2 s that a connection may be idle, but enough to use up most of them.
    std::this_thread::sleep_for(1500ms);
    // Its first line ends 2.5 s after the answer.
    const std::string request = store_headers(0);
    const std::size_t line_end = request.find("\r\n");
    // The pieces go out 1.5, 2 and 2.5 s after the answer. A limit of 2 s counted from the answer
    // would cut the request, while counted from its own first byte it has taken just 1 s.
    EXPECT_TRUE(send_slowly(socket,
                            {request.substr(0, 20), request.substr(20, line_end - 20),
                             request.substr(line_end)},
                            500ms)
                    .answered);
}

TEST(HttpServer, CutsARequestAtItsLimitFromItsFirstByteHoweverSlowItsFirstLine) {
    const Running server({.idle_timeout = 2s, .request_deadline = 1s});
    const std::string request = store_headers(0);
    // The first line takes 1.5 s, well within the quiet time, and a header follows every 0.1 s.
    std::vector<std::string> pieces = pieces_of(request.substr(0, request.find("\r\n")), 5);
    // The blank line that would end the headers is never sent, so the request cannot be completed
    // and only a limit ends it.
    pieces.insert(pieces.end(), 30, "\r\nX-Slow: 1");

    const Heard heard = send_slowly(server.connect(), pieces, 100ms);
    EXPECT_FALSE(heard.answered);
    // The lower bound leaves a little room below the limit of 1 s. The upper one rules out a limit
    // counted from the end of the first line, which would strike at 2.5 s.
    EXPECT_GE(heard.after, 900ms);
    EXPECT_LT(heard.after, 2000ms);
}

TEST(HttpServer, SaysWhichAnswerIsAConnectionsLast) {
    struct Case {
        const char* what;
        HttpOptions options;
        int answers;
        Clock::duration pause_before_last;
    };
    // In the first case the third answer reaches the count. In the second the pause of 1.1 s makes
    // the connection older than its lifetime before the second request.
    const Case cases[] = {
        {"the answer that reaches the count", {.answers_per_connection = 3}, 3, 0s},
        {"the first answer once it is old", {.connection_lifetime = 1s}, 2, 1100ms},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const Running server(test.options);
        const RawSocket socket = server.connect();
        for (int answer = 1; answer <= test.answers; ++answer) {
            if (answer == test.answers) std::this_thread::sleep_for(test.pause_before_last);
            socket.send(store_headers(0));
            const std::string heard = receive_answer(socket);
            ASSERT_THAT(heard, StartsWith("HTTP/1.1 200")) << answer;
            // The header must be on the last answer and on none before it, so that a client knows
            // when to open a new connection.
            EXPECT_EQ(heard.find("Connection: close") != std::string::npos, answer == test.answers)
                << answer;
        }
        // After announcing it the server must indeed hang up.
        EXPECT_EQ(receive_answer(socket), "");
    }
}

TEST(HttpServer, HangsUpOnAPipelineThatOutstaysItsWelcomeWhileServingOthers) {
    struct Case {
        const char* what;
        HttpOptions options;
        bool reads;
        Clock::duration not_before;
    };
    // So high that the count cannot be what ends the connection in the cases about time.
    constexpr unsigned kCountless = 1'000'000;
    const Case cases[] = {
        {"after its count of answers", {.answers_per_connection = 5}, true, 0s},
        {"once it is old",
         {.answers_per_connection = kCountless, .connection_lifetime = 1s},
         true,
         1s},
        {"once it leaves an answer untaken",
         {.idle_timeout = 1h, .answer_deadline = 1s, .answers_per_connection = kCountless},
         false,
         1s},
    };
    std::string pipeline;
    // About two megabytes of requests, so that there are plenty left when a limit strikes.
    for (int request = 0; request < 20'000; ++request) pipeline += store_headers(0);

    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        const Running server(test.options);
        const RawSocket greedy = server.connect_narrowly();
        // Sends from a thread of its own, since send can block once the server stops reading, and
        // this thread has to watch and to store meanwhile.
        const std::jthread sender([&] { greedy.send(pipeline); });
        const auto hung_up = [&] {
            // The client that leaves its answers untaken is only asked whether the server has
            // gone. Reading here would take the answers and spoil the case.
            if (!test.reads) return greedy.has_hung_up();
            // Takes all that has come so far and then returns, so that a store gets its turn
            // between two looks.
            while (greedy.is_ready())
                if (greedy.receive().empty()) return true;
            return false;
        };
        process::ServerProbe probe = server.probe();
        const Clock::time_point start = Clock::now();
        bool closed = false;
        while (!(closed = hung_up()) && Clock::now() < start + 5s)
            EXPECT_TRUE(probe.store(account_form("77")));
        EXPECT_TRUE(closed) << "still open after 5 s";
        // A hang-up before the time limit would have some other cause than the one the case is
        // about.
        EXPECT_GE(Clock::now() - start, test.not_before);
    }
}

TEST(HttpServer, AFullHouseOfIdlersMakesRoomForAPlayer) {
    // The idle time of an hour cannot free a place during the test, so the server has to make room
    // itself.
    const Running server({.idle_timeout = 1h, .max_connections = 20});
    std::vector<RawSocket> idlers;
    while (idlers.size() < 200) idlers.push_back(server.connect());

    // Ten times as many idlers as places have connected by now, and a player must still get
    // through.
    EXPECT_TRUE(server.probe().store(account_form("77")));
    // The first to connect has been hung up on while the last is still held, so room is made at
    // the expense of the oldest.
    EXPECT_EQ(idlers.front().receive(), "");
    EXPECT_FALSE(idlers.back().is_ready());
}

}  // namespace
}  // namespace server
