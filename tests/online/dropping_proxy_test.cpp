#include "online/dropping_proxy.h"

#include <gtest/gtest.h>

#include "process/server_probe.h"

namespace zibbo::test {
namespace {

TEST(DroppingProxy, ServesOnAfterAClientHangsUpMidRequest) {
    // No server listens on port 0, so whatever the proxy passes on is answered 502.
    const DroppingProxy proxy("http://127.0.0.1:0", "", wire::Endpoint::deactivate_old_fb);
    const std::string path = wire::path_of(wire::Endpoint::retrieve_version);
    const std::string head = "POST " + path + " HTTP/1.1\r\nContent-Length: 5\r\n\r\n";
    // One hangs up within the head, the other within the body.
    for (const std::string& part : {head.substr(0, 10), head + "ab"})
        process::RawSocket::connect_to(proxy.port()).send(part);

    const auto reply = process::ServerProbe(proxy.url()).send(path, "abcde");
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ(reply->status, 502);
}

}  // namespace
}  // namespace zibbo::test
