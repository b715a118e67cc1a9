/*
 * Tests the first step of start-up, in which the game asks the server for the newest version. Each
 * test plays the answer by hand, or holds it back, and looks at the update panel. goes_on then
 * tells whether start-up reached the account request, and checks that it did not do so twice.
 */
#include <gmock/gmock.h>

#include "engine/display/image.h"
#include "services/online_game.h"

namespace zibbo::test {
namespace {

using testing::ElementsAre;

constexpr std::string_view kOptional = "An update is available.";
constexpr std::string_view kCritical =
    "An important update is available.  Please download it to continue.  Thanks!";

/// Whether start-up, given the time, gets to the account check. That must happen just once.
bool goes_on(OnlineGame& online) {
    // Longer than the 10.5 seconds after which an unanswered check gives up, so a false result
    // means that the panel really holds start-up back.
    online.player.wait(12s);
    const auto checks = online.sent(wire::Endpoint::create_standard_user).size();
    EXPECT_LE(checks, 1);
    return checks > 0;
}

TEST(VersionCheck, WithoutANewerVersionStartUpGoesOnAtOnce) {
    // None of these is a newer version: a failure, words in place of a number, 121 itself, 121
    // with a fraction, and a negative number.
    const FakeHttp::Answer answers[] = {
        std::nullopt,
        "",
        "result_message=Error",
        "result_message=soon&systemResult1=1",
        "result_message=121&systemResult1=1",
        "result_message=121.9",
        "result_message=-130",
    };
    for (const FakeHttp::Answer& answer : answers) {
        SCOPED_TRACE(answer.value_or("no answer"));
        FakeDevice device;
        OnlineGame online(device);
        EXPECT_TRUE(online.player.reads("Checking for new versions..."));
        EXPECT_FALSE(online.player.sees("btn_"));

        device.http.answer(answer);
        EXPECT_FALSE(online.player.sees("update_panel"));
        EXPECT_TRUE(goes_on(online));
    }
}

TEST(VersionCheck, AnOptionalUpdateWaitsUntilItIsPutOff) {
    FakeDevice device;
    OnlineGame online(device);
    device.http.answer("result_message=130&systemResult1=");
    EXPECT_FALSE(goes_on(online));
    EXPECT_TRUE(online.player.reads(kOptional));
    EXPECT_TRUE(online.player.touchable("btn_update_now"));

    online.player.tap("btn_maybe_later");
    EXPECT_FALSE(online.player.sees("update_panel"));
    EXPECT_TRUE(goes_on(online));
    EXPECT_EQ(online.stage().root().children().size(), 1) << "the veil is still there";
}

TEST(VersionCheck, ACriticalUpdateLeadsOnlyToTheStore) {
    FakeDevice device;
    OnlineGame online(device);
    online.player.wait(10.4s);
    // The answer comes while the panel is already fading and is still taken: the panel must be
    // opaque again below. The number is too large for 32 bits but has to count as newer, and a 0
    // in the second field still makes the update critical.
    device.http.answer("result_message=99999999999&systemResult1=0");
    EXPECT_FALSE(goes_on(online));
    EXPECT_TRUE(online.player.reads(kCritical));
    EXPECT_FALSE(online.player.sees("btn_maybe_later"));
    EXPECT_EQ(online.player.visible("update_panel").at(0)->alpha, 1);

    online.player.tap("btn_update_now");
    // The & in the package name has to be escaped, or it would begin a new parameter in the
    // address.
    EXPECT_THAT(device.runtime.opened_urls, ElementsAre("market://details?id=org.zibbo%26co"));
    EXPECT_TRUE(device.runtime.exited);
}

TEST(VersionCheck, SilenceFadesThePanelAfterTenSecondsAndALateAnswerIsIgnored) {
    FakeDevice device;
    OnlineGame online(device);
    // The handle turns false when the panel is destroyed, so it can be tested after the panel has
    // gone.
    const Handle<Image> panel = *online.player.visible("update_panel").at(0);

    online.player.wait(10s);
    EXPECT_NEAR(panel->alpha, 1, 1e-3);
    online.player.wait(0.4s);
    EXPECT_LT(panel->alpha, 0.5);
    online.player.wait(0.1s);
    EXPECT_FALSE(panel);

    device.http.answer("result_message=130&systemResult1=1");
    // Start-up has already moved on, so the late answer must neither bring the panel back nor
    // cause a second account request.
    EXPECT_TRUE(goes_on(online));
}

}  // namespace
}  // namespace zibbo::test
