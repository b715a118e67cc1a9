/*
 * Plays whole sessions of the game against a real server process, over plain HTTP and over TLS,
 * and compares what the device saved with what the server holds. The device's files and the
 * server's database outlast a session, so a test is a chain of launches. The server is asked
 * through a probe of its own, which bypasses the game. Stores have to arrive before that question,
 * by a step, a deactivation or the session's end.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "online/connected_game.h"
#include "online/dropping_proxy.h"
#include "process/certificate.h"
#include "process/server_probe.h"
#include "process/server_process.h"

namespace zibbo::test {
namespace {

/// The parameter says whether the two talk over TLS.
class RealServer : public testing::TestWithParam<bool> {
protected:
    RealServer() { serve({}); }

    void serve(std::vector<std::string> flags) {
        if (GetParam()) std::ranges::copy(certificate_.server_flags(), std::back_inserter(flags));
        // Can be called again within a test: the old process object is destroyed first, and the
        // new one gets the same database file, so accounts carry over. The address is read anew
        // for the sessions that follow.
        server_.emplace(folder_.file("zibbo.db"), flags);
        online_.services.server = server_->url();
        online_.server_ca = certificate_.file();
    }

    /// "message level coins id_name", as the server holds them for the device's player.
    std::string account_of(FakeDevice& device) {
        const wire::Form account = process::ServerProbe(server_->url(), certificate_.file())
                                       .account(SaveRecord(device.storage).zem_id);
        return fmt::format("{} {} {} {}", account.text("result_message"),
                           account.text("systemResult1"), account.text("systemResult3"),
                           account.text("systemResult9"));
    }

    void play(const Settings& settings, int level, int coins) {
        ConnectedGame session(device_, settings);
        session.start();
        session.play_to(level, coins);
    }

    /// Logs in with the social id of the settings, spends a coin once the merge is over, and lets
    /// that store arrive.
    void log_in_and_play(FakeDevice& device, int level, int coins) {
        ConnectedGame session(device, online_);
        session.start();
        session.play_to(level, coins);
        log_in(session);
    }

    /// Spending nothing still stores.
    static void log_in(ConnectedGame& session, int spent = 1) {
        session.game.top_bar.show();
        session.player.tap("btn_facebook");
        session.player.tap("button_facebook");
        session.player.wait_until([&] { return !session.game.facebook_sprite; });
        session.game.economy.charge_coins(spent);
        // One step is enough, since a patient poll waits for the requests under way.
        session.player.step();
    }

    Progress launch() {
        // The temporary session ends with this statement, so its orderly exit comes before the
        // save is read.
        ConnectedGame(device_, online_).start();
        return saved_progress(device_);
    }

    process::ScratchFolder folder_;
    process::Certificate certificate_;
    std::optional<process::ServerProcess> server_;
    Settings online_;
    const Settings offline_;
    FakeDevice device_;
};

INSTANTIATE_TEST_SUITE_P(Online, RealServer, testing::Bool(),
                         [](const auto& test) { return test.param ? "tls" : "http"; });

TEST_P(RealServer, AFirstLaunchMakesTheAccountAndAReturnTakesItsProgress) {
    EXPECT_EQ(launch(), Progress());
    EXPECT_EQ(account_of(device_), "existing 1 10 GOOGLE USER");

    const auto backup = device_.storage.files;
    play(online_, 40, 75);
    EXPECT_EQ(account_of(device_), "existing 40 75 GOOGLE USER");
    EXPECT_EQ(launch(), (Progress{.level = 40, .coins = 75}));

    // With the files of the first launch back in place, level 40 can only come from the server.
    device_.storage.files = backup;
    EXPECT_EQ(launch().level, 40);
}

TEST_P(RealServer, StoresLeaveBeforeTheGameIsPutAway) {
    ConnectedGame session(device_, online_);
    session.start();
    session.play_to(4, 25);
    // The session is still alive at the check, so its exit cannot be what sent the stores.
    session.startup.handle_deactivate();
    EXPECT_EQ(account_of(device_), "existing 4 25 GOOGLE USER");
}

TEST_P(RealServer, LevelsPassedOfflineSurviveTheReturn) {
    play(online_, 5, 60);
    // The server holds 5 and 60 by now, and this session leaves the device with 12 and 45. The
    // device's pair has to win whole: the greater of each would bring back 60 coins.
    play(offline_, 12, 45);
    EXPECT_EQ(launch(), (Progress{.level = 12, .coins = 45}));
    EXPECT_EQ(account_of(device_), "existing 12 45 GOOGLE USER");
}

TEST_P(RealServer, CoinsEarnedBeforeTheFirstConnectionSurviveTheSecond) {
    play(offline_, 8, 90);
    // Makes the account. The second launch then finds one, and must not take starting values from
    // it.
    launch();
    EXPECT_EQ(launch(), (Progress{.level = 8, .coins = 90}));
}

TEST_P(RealServer, TwoDevicesMergeThroughOneSocialId) {
    online_.social_id = "ka42";
    online_.social_name = "Zoë & Ka";
    FakeDevice old_phone;
    // A seed of its own sets this phone apart from `device_`, as the test needs two separate
    // accounts.
    old_phone.runtime.random = engine::Random(2);

    log_in_and_play(old_phone, 25, 101);
    EXPECT_EQ(account_of(old_phone), "existing 25 100 ka42");

    log_in_and_play(device_, 3, 41);
    // The merge takes the higher level and adds up the coins: 41 + 100 - 1 spent = 140, at level
    // 25.
    EXPECT_EQ(account_of(device_), "existing 25 140 ka42");
    EXPECT_EQ(account_of(old_phone), "existing 25 100 ka42DEACTIVATED");
    EXPECT_EQ(launch(), (Progress{"ka42", "Zoë & Ka", "Zoë & Ka", 25, 1, 5, 140}));
}

TEST_P(RealServer, ADeviceThatAMergeRetiredPlaysOnWithoutTheSocialId) {
    online_.social_id = "ka42";
    // Optional, so that this session can stay open through the tablet's merge and still end before
    // `launch` uses the device.
    std::optional<ConnectedGame> phone(std::in_place, device_, online_);
    phone->start();
    phone->play_to(25, 101);
    log_in(*phone);

    FakeDevice tablet;
    tablet.runtime.random = engine::Random(2);
    log_in_and_play(tablet, 3, 41);
    phone->play_to(26, 120);
    phone->player.step();
    EXPECT_EQ(account_of(device_), "existing 26 120 ka42DEACTIVATED");
    EXPECT_EQ(account_of(tablet), "existing 25 140 ka42");

    phone.reset();
    EXPECT_EQ(launch(), (Progress{"ka42DEACTIVATED", "", "", 26, 1, 5, 120}));
}

TEST_P(RealServer, AMergeWhoseRetirementIsLostAddsNothing) {
    online_.social_id = "ka42";
    FakeDevice phone;
    phone.runtime.random = engine::Random(2);
    log_in_and_play(phone, 1, 11);
    EXPECT_EQ(account_of(phone), "existing 1 10 ka42");

    const DroppingProxy proxy(server_->url(), certificate_.file(),
                              wire::Endpoint::deactivate_old_fb);
    online_.services.server = proxy.url();
    const auto tablet_logs_in = [&] {
        ConnectedGame tablet(device_, online_);
        tablet.start();
        // Nothing is spent, so coins added by mistake would show: 10 + 10 = 20.
        log_in(tablet, 0);
    };
    tablet_logs_in();
    // The id that the device saved keeps its button hidden until a launch hears that it has none.
    EXPECT_EQ(launch().id_name, kNoSocialId);
    tablet_logs_in();
    EXPECT_EQ(account_of(device_), "existing 1 10 GOOGLE USER");
    EXPECT_EQ(account_of(phone), "existing 1 10 ka42");
    EXPECT_EQ(launch().coins, 10);
}

TEST_P(RealServer, AnOptionalUpdateCanBePutOffAndACriticalOneCannot) {
    serve({"--latest-version", "130"});
    {
        ConnectedGame session(device_, online_);
        // Tapped before `start`, which waits for the end of start-up and would be held up by the
        // question.
        session.player.tap("btn_maybe_later");
        session.start();
    }
    serve({"--latest-version", "130", "--critical"});
    ConnectedGame session(device_, online_);
    session.player.wait(30s);
    EXPECT_TRUE(session.game.just_starting());
    EXPECT_FALSE(session.player.sees("btn_maybe_later"));
    session.player.tap("btn_update_now");
    EXPECT_TRUE(device_.runtime.exited);
}

TEST_P(RealServer, ThePlayerIdStaysOutOfBothLogs) {
    engine::log::set_verbose(true);
    testing::internal::CaptureStderr();
    play(online_, 2, 20);
    // Taken before the reset, as the output goes with the process object.
    std::string logs = server_->output();
    // With the server gone, the second session has failures to log. Finding "no answer" below
    // shows that the capture worked, so the missing id means something.
    server_.reset();
    play(online_, 3, 30);
    logs += testing::internal::GetCapturedStderr();
    engine::log::set_verbose(false);

    EXPECT_THAT(logs, testing::HasSubstr("no answer"));
    EXPECT_THAT(logs, testing::Not(testing::HasSubstr(SaveRecord(device_.storage).zem_id)));
}

}  // namespace
}  // namespace zibbo::test
