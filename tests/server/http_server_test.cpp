#include "server/http_server.h"

#include <list>
#include <thread>

#include <gtest/gtest.h>
#include <sys/eventfd.h>

#include "process/raw_socket.h"
#include "process/scratch_folder.h"
#include "process/server_probe.h"
#include "server/listener.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using process::account_form;
using process::RawSocket;

/// A server on a thread of the test, with limits small enough to reach.
class Running {
public:
    explicit Running(HttpOptions options = {})
        : http_(api_, std::move(listener_.socket), std::move(options)) {}
    ~Running() { eventfd_write(stop_.get(), 1); }

    RawSocket connect() const { return RawSocket::connect_to(listener_.address.port); }
    process::ServerProbe probe() const {
        return process::ServerProbe("http://" + listener_.address.to_string());
    }

private:
    process::ScratchFolder folder_;
    Api api_{folder_.file("zibbo.db"), Release()};
    Listener listener_ = listen_on({"127.0.0.1", 0});
    HttpServer http_;
    Descriptor stop_{eventfd(0, 0)};
    std::jthread thread_{[this] { http_.run_until(stop_); }};
};

const std::string kStorePath = "/ka_zibbo/php_ka_zibbo_google/store_all_standard_user.php";

std::string store_headers(std::size_t body_size) {
    return "POST " + kStorePath +
           " HTTP/1.1\r\nHost: zibbo\r\nContent-Length: " + std::to_string(body_size) + "\r\n\r\n";
}

TEST(HttpServer, AnswersPostsToTheSixEndpointsAndNothingMore) {
    const Running server;
    process::ServerProbe probe = server.probe();
    const std::string folder = "/ka_zibbo/php_ka_zibbo_google/";
    for (const char* name : {"create_standard_user", "store_all_standard_user", "retrieve_fb_user",
                             "deactivate_old_fb", "store_performance", "retrieve_version"}) {
        EXPECT_EQ(probe.send(folder + name + ".php", "").value().status, 200) << name;
        EXPECT_EQ(probe.send(folder + name + ".php", std::nullopt).value().status, 405) << name;
        EXPECT_EQ(probe.send(folder + name, "").value().status, 404) << name;
    }
    EXPECT_EQ(probe.send("/retrieve_version.php", "").value().status, 404);
}

TEST(HttpServer, RefusesAnOversizedOrUnfinishedBodyWhole) {
    const Running server;
    process::ServerProbe probe = server.probe();
    const std::string body = account_form("77").encode() + "&padding=";

    const auto refused = probe.send(kStorePath, body + std::string(100'000, 'x')).value();
    EXPECT_EQ(refused.status, 413);
    EXPECT_EQ(refused.body, "result_message=Error");

    const RawSocket endless = server.connect();
    endless.send(store_headers(1'000'000'000) + body + std::string(5 << 20, 'x'));
    EXPECT_EQ(endless.receive(), "");

    server.connect().send(store_headers(body.size() + 1) + body);
    server.connect().send("\x16\x03\xFF nonsense\r\n\r\n");

    EXPECT_EQ(probe.account("77").text("result_message"), "Success");
}

TEST(HttpServer, HangsUpOnIdleConnections) {
    const Running server({.idle_timeout = 1s});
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
    const auto give_up = std::chrono::steady_clock::now() + 10s;
    while (!open.empty() && std::chrono::steady_clock::now() < give_up) {
        std::this_thread::sleep_for(200ms);
        open.remove_if([](const auto& trickler) {
            const auto& [socket, more] = trickler;
            if (socket.is_ready()) return socket.receive().empty();
            socket.send(more);
            return false;
        });
        EXPECT_TRUE(probe.store(account_form("77")));
    }
    EXPECT_TRUE(open.empty()) << open.size() << " still open";
}

TEST(HttpServer, AFullHouseOfIdlersMakesRoomForAPlayer) {
    const Running server({.idle_timeout = 1h, .max_connections = 20});
    std::vector<RawSocket> idlers;
    while (idlers.size() < 200) idlers.push_back(server.connect());

    EXPECT_TRUE(server.probe().store(account_form("77")));
    EXPECT_EQ(idlers.front().receive(), "");
    EXPECT_FALSE(idlers.back().is_ready());
}

}  // namespace
}  // namespace server
