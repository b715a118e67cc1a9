/*
 * Confronts the game with servers that are silent, absent, talking nonsense or unable to prove
 * their identity. In each case the start-up time must stay bounded and the saved progress must
 * survive. The PlainHttp tests then check the rule that unencrypted requests stay on this machine,
 * from the sorting of addresses down to the client that sends them.
 */
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

#include "online/connected_game.h"
#include "platform/route.h"
#include "process/certificate.h"
#include "process/raw_socket.h"
#include "process/server_process.h"

namespace zibbo::test {
namespace {

using process::RawSocket;
using RealClock = std::chrono::steady_clock;

// More than loading takes, and much less than either time-out.
constexpr Seconds kLoading = 2s;
// Differs from a new player's progress, so a reset would be noticed.
const Progress kVeteran = {.level = 30, .coins = 70};

class BadServer : public testing::Test {
protected:
    // Saves the veteran, starts one game against the given server, and compares the save
    // afterwards. The game is a temporary that is gone before the comparison, so anything it
    // writes while closing is covered too.
    void expect_a_prompt_start_and_nothing_lost(const Settings& settings) {
        save_progress(device_, kVeteran);
        EXPECT_LT(ConnectedGame(device_, settings).start(), kLoading);
        EXPECT_EQ(saved_progress(device_), kVeteran);
    }

    FakeDevice device_;
};

TEST_F(BadServer, SilenceCostsTheTwoTimeOutsAndASecondAtExit) {
    save_progress(device_, kVeteran);
    // The system completes connections to a listening socket, but nobody accepts or answers them
    // here.
    const RawSocket silent = RawSocket::listen();
    ConnectedGame session(device_, {.services = {.server = silent.url()}});
    session.http.patient = false;

    const Seconds start_up = session.start();
    // The two time-outs run one after the other, so the start takes between 25.5 and 27.5 seconds.
    EXPECT_GE(start_up, 10.5s + 15s);
    EXPECT_LT(start_up, 10.5s + 15s + kLoading);

    session.play_to(31, 75);
    // The exit is timed on the real clock, because finish() really waits for the server before it
    // gives up.
    const RealClock::time_point exit = RealClock::now();
    session.startup.finish();
    EXPECT_GT(RealClock::now() - exit, 0.9s);
    EXPECT_LT(RealClock::now() - exit, 5s);
    EXPECT_EQ(saved_progress(device_), (Progress{.level = 31, .coins = 75}));
}

TEST_F(BadServer, ARefusalCostsNothing) {
    // The socket is a temporary and closes at the end of this statement, which leaves an address
    // where nobody listens.
    const std::string closed = RawSocket::listen().url();
    expect_a_prompt_start_and_nothing_lost({.services = {.server = closed}});
}

TEST_F(BadServer, NonsenseCostsNothing) {
    const std::string ok = "HTTP/1.0 200 OK\r\n\r\n";
    // A well-formed account with values unlike the saved ones, so that believing it would show.
    const std::string robbery =
        "result_message=existing&systemResult1=99&systemResult2=0&systemResult3=0&";
    // The second reply needs its length of 17, as it begins with a zero byte that would otherwise
    // end it. The last one promises 999 bytes and delivers fewer, so its body is incomplete.
    const std::string replies[] = {
        "",
        std::string("\0\xFF\x16 not even HTTP", 17),
        ok + "<html>%%%=&=\xC3</html>",
        ok + "result_message=existing&systemResult1=&systemResult2=&systemResult3=",
        ok + robbery + std::string(1 << 20, 'x'),
        "HTTP/1.1 200 OK\r\nContent-Length: 999\r\n\r\n" + robbery,
    };
    for (const std::string& reply : replies) {
        SCOPED_TRACE(reply.substr(0, 60));
        const RawSocket listener = RawSocket::listen();
        // Answers two connections for each reply. The thread is declared after the listener, so it
        // is joined before the listener goes away.
        const std::jthread babbler([&] {
            for (int request = 0; request < 2; ++request) {
                const RawSocket client = listener.accept();
                client.receive();
                client.send(reply);
            }
        });
        expect_a_prompt_start_and_nothing_lost({.services = {.server = listener.url()}});
    }
}

TEST_F(BadServer, OneThatCannotProveWhoItIsIsNotHeard) {
    const process::ScratchFolder folder;
    const process::Certificate unknown;
    const process::Certificate for_another_host("127.0.0.9");
    // The second certificate is trusted by the game but made out to another host, so trust alone
    // must not be enough.
    const std::pair<const process::Certificate*, std::string> cases[] = {
        {&unknown, ""},
        {&for_another_host, for_another_host.file()},
    };
    for (const auto& [certificate, trusted] : cases) {
        // Were it heard, this server would hold the game at the update panel for good.
        std::vector<std::string> flags = certificate->server_flags();
        flags.insert(flags.end(), {"--latest-version=999", "--critical"});
        const process::ServerProcess impostor(folder.file("zibbo.db"), flags);
        expect_a_prompt_start_and_nothing_lost(
            {.services = {.server = impostor.url()}, .server_ca = trusted});
    }
}

TEST(PlainHttp, IsForLoopbackOnly) {
    for (const char* url : {"https://example.org", "http://localhost:8080", "http://127.8.0.1/",
                            "http://[::1]:8080", "HTTP://LocalHost"})
        EXPECT_NE(platform::route_of(url), platform::Route::exposed) << url;
    for (const char* url : {"http://example.org", "http://127.0.0.1.example.org", "http://10.0.0.1",
                            "http://localhost@example.org", "http://example.org#@localhost",
                            "http://[::2]", "ftp://localhost", "file:///etc/passwd", "localhost"})
        EXPECT_EQ(platform::route_of(url), platform::Route::exposed) << url;
}

TEST(PlainHttp, ElsewhereIsRefusedByTheSettingsAndByTheClient) {
    const char* flags[] = {"zibbo", "--save-dir=.", "--server=http://example.org"};
    std::ostringstream errors;
    EXPECT_TRUE(std::holds_alternative<ExitCode>(read_settings(3, flags, errors, errors)));
    EXPECT_TRUE(errors.str().starts_with("zibbo: --server")) << errors.str();

    // Not a loopback address, although a connection to it would arrive at this machine.
    const RawSocket server = RawSocket::listen();
    // Uses the client directly, past the settings, to show that it refuses by itself.
    platform::CurlHttp http;
    bool ended = false;
    http.post("http://0.0.0.0:" + std::to_string(server.port()), "",
              [&](const auto&) { ended = true; });
    // Also ends when a connection arrives, so a broken rule fails at the check below instead of by
    // running out of time.
    ASSERT_TRUE(process::eventually([&] {
        http.poll({});
        return ended || server.is_ready();
    }));
    EXPECT_FALSE(server.is_ready());
}

TEST(PlainHttp, NeverGoesThroughAProxy) {
    const RawSocket server = RawSocket::listen();
    const RawSocket proxy = RawSocket::listen();
    setenv("http_proxy", proxy.url().c_str(), 1);
    // Either spelling, left over from the tester's environment, could exempt this address and hide
    // a use of the proxy.
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");

    platform::CurlHttp http;
    http.post(server.url(), "zem_id=secret", [](const auto&) {});
    ASSERT_TRUE(process::eventually([&] {
        http.poll({});
        // Whichever socket is reached first ends the wait, and the next check tells which it was.
        return server.is_ready() || proxy.is_ready();
    }));
    EXPECT_FALSE(proxy.is_ready());
    unsetenv("http_proxy");
}

}  // namespace
}  // namespace zibbo::test
