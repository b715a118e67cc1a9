/*
 * Follows a social login from the prompt to the merged account. After the login the game fetches
 * the account stored under the social id, asks the server to retire it, and adds it to the
 * player's progress once the retirement is answered with Success. AtThePrompt brings a game with
 * known progress to the open prompt. From there the tests either answer the requests one at a time
 * or install a server function and let poll and wait play the exchange out. Expected results are
 * kDevice or a merged Progress, passed through linked when the id must have been kept.
 */
#include <climits>

#include <gmock/gmock.h>

#include "full_game/full_game.h"
#include "services/online_game.h"

namespace zibbo::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::StartsWith;
using wire::Endpoint;
using wire::Form;
using Event = engine::SocialLogin::Event;

constexpr std::string_view kQuestion = "Would you like to login with Facebook?";

const Progress kDevice = {
    .level = 30, .detour_level = 2, .lives = 2, .coins = 40, .pity_level = 20, .pity_moves = 1};

// The fake profile has one full name and no separate parts, so the same text is expected as both
// first and last name.
Progress linked(Progress progress) {
    progress.id_name = "ka42";
    progress.first_name = progress.last_name = "Ka Bold";
    return progress;
}

/// A player with the login prompt open.
struct AtThePrompt {
    AtThePrompt() {
        online.start_offline();
        online.game.top_bar.show();
        player.tap("btn_facebook");
    }

    void log_in() {
        player.tap("button_facebook");
        // The fake hands over its profile within this call, so the request for the social account
        // is already out when log_in returns.
        online.login.report(Event::logged_in);
    }

    static FakeDevice& with_progress(FakeDevice& device) {
        // The progress has to be on the device before the game is constructed. Saving it in the
        // constructor's body would be too late, because online is initialised before that body
        // runs; device must also stay declared ahead of online.
        save_progress(device, kDevice);
        return device;
    }

    FakeDevice device;
    OnlineGame online{with_progress(device)};
    ScriptedPlayer& player = online.player;
};

TEST(SocialLogin, MergesRetiresTheOldAccountAndOnlyThenStores) {
    // Each row is merged with kDevice. The higher level wins. Lives add up to at most 5, so 5 + 2
    // gives 5 and 3 + 2 gives 5, while a negative count adds nothing: -4 and 2 give 2. Coins add
    // up too, 100 + 40 = 140, but stay at INT_MAX instead of overflowing. The pity moves come with
    // the higher pity level, as in 24 with 3; at equal levels, 9 and 1 leave 1.
    const struct {
        Progress social;
        Progress merged;
    } cases[] = {
        // clang-format off
        //            level detour lives coins    spammed pity
        {{"", "", "", 25,   1,     5,    100,     4,      24, 3},
         {"", "", "", 30,   2,     5,    140,     4,      24, 3}},
        {{"", "", "", 50,   3,     3,    INT_MAX, 0,      20, 9},
         {"", "", "", 50,   3,     5,    INT_MAX, 0,      20, 1}},
        {{"", "", "", 1,    1,     -4,   0,       0,      0,  0},
         {"", "", "", 30,   2,     2,    40,      0,      20, 1}},
        // clang-format on
    };
    for (const auto& [social, merged] : cases) {
        AtThePrompt at;
        at.log_in();
        EXPECT_THAT(at.online.login.permissions, ElementsAre("public_profile"));
        EXPECT_THAT(at.online.sent(Endpoint::retrieve_fb_user),
                    ElementsAre(Form::decode("systemCall=checkLogin&id_name=ka42")));

        at.device.http.answer(existing(social).encode());
        EXPECT_THAT(at.online.sent(Endpoint::deactivate_old_fb),
                    ElementsAre(Form::decode(
                        "systemCall=checkLogin&id_name=ka42&id_name2=ka42DEACTIVATED")));
        // Nothing may be stored while the retirement is unanswered. Otherwise the coins of the old
        // account could be in the new one while the old one still held them.
        EXPECT_THAT(at.online.sent(Endpoint::store_all_standard_user), IsEmpty());
        EXPECT_TRUE(at.player.reads(kQuestion));

        at.device.http.answer("result_message=Success");
        EXPECT_EQ(saved_progress(at.device), linked(merged));
        EXPECT_EQ(at.online.sent(Endpoint::store_all_standard_user).at(0).text("id_name"), "ka42");
        EXPECT_FALSE(at.player.reads(kQuestion));
        EXPECT_FALSE(at.player.sees("btn_facebook"));
    }
}

TEST(SocialLogin, WithoutASoundAccountNothingIsMergedOrRetiredButTheIdIsKept) {
    // The answers are a lost connection, a refusal, a success that carries no account, and an
    // account with one field spoilt. The last has level 99, so a merge that took the readable
    // fields alone would show in the saved level.
    const std::pair<FakeHttp::Answer, const char*> cases[] = {
        {std::nullopt, "Error!  Could not merge"},
        {"result_message=Error", "Error!  Could not merge"},
        {"result_message=Success", "An unknown"},
        {existing({.level = 99}).set("systemResult3", "").encode(), "An unknown"},
    };
    for (const auto& [answer, message] : cases) {
        SCOPED_TRACE(answer.value_or("no answer"));
        AtThePrompt at;
        at.log_in();
        at.device.http.answer(answer);

        EXPECT_THAT(at.online.message(), StartsWith(message));
        EXPECT_FALSE(at.player.reads(kQuestion));
        EXPECT_THAT(at.online.sent(Endpoint::deactivate_old_fb), IsEmpty());
        // Storing now writes out what the game holds in memory, so a merge that had not yet been
        // saved would show up here as well.
        at.online.game.economy.store_all();
        EXPECT_EQ(saved_progress(at.device), linked(kDevice));
    }
}

TEST(SocialLogin, OnlyARetirementAnsweredSuccessAddsTheOldAccount) {
    const Progress social = {.level = 25, .lives = 5, .coins = 100, .pity_level = 24};
    const Progress merged = {
        .level = 30, .detour_level = 2, .lives = 5, .coins = 140, .pity_level = 24};
    const struct {
        // The answers to successive retirement requests. Error is followed by another request,
        // while no answer or an unknown one ends the attempt, which is why those stand last in
        // their lists.
        std::vector<FakeHttp::Answer> retirement;
        const char* message;
        Progress kept;
    } cases[] = {
        {{std::nullopt}, "Merging error, no internet.", kDevice},
        {{"result_message=Error", std::nullopt}, "Merging error, no internet.", kDevice},
        {{"result_message=?"}, "Merging error.", kDevice},
        {{"result_message=Error", "result_message=Success"}, "Merged!", merged},
    };
    for (const auto& [retirement, message, kept] : cases) {
        SCOPED_TRACE(message);
        AtThePrompt at;
        at.device.http.server = [&, asked = 0u](const FakeHttp::Request& request) mutable {
            if (request.url.ends_with("retrieve_fb_user.php"))
                return FakeHttp::Answer(existing(social).encode());
            const bool retiring = request.url.ends_with("deactivate_old_fb.php");
            // A request beyond the end of the list makes at throw, so a retry that should not
            // happen cannot pass unnoticed. Other endpoints get no answer, as if the network had
            // failed.
            return retiring ? retirement.at(asked++) : FakeHttp::Answer();
        };
        at.log_in();
        // Polling lets the server function answer, and the wait gives the game time to ask again.
        // The first retry comes a second after an Error, so five turns of 2s are ample.
        for (int turn = 0; turn < 5; ++turn) {
            at.device.http.poll({});
            at.player.wait(2s);
        }

        EXPECT_EQ(at.online.message(), message);
        EXPECT_EQ(at.online.starts, 1);
        EXPECT_TRUE(at.player.reads(std::to_string(kept.lives)));
        EXPECT_TRUE(at.player.reads(std::to_string(kept.coins)));
        // The button is gone even when nothing was merged, because the social id is kept in those
        // cases too.
        EXPECT_FALSE(at.player.sees("btn_facebook"));
        at.online.game.economy.store_all();
        EXPECT_EQ(saved_progress(at.device), linked(kept));
        EXPECT_EQ(at.online.sent(Endpoint::store_all_standard_user).back().text("coins"),
                  std::to_string(kept.coins));
    }
}

TEST(SocialLogin, OnlyAnErrorRepeatsTheDeactivation) {
    for (const FakeHttp::Answer& last : {FakeHttp::Answer("result_message=Success"), {"?"}, {}}) {
        SCOPED_TRACE(last.value_or("no answer"));
        AtThePrompt at;
        at.device.http.server = [&, errors = 2](const FakeHttp::Request& request) mutable {
            if (request.url.ends_with("retrieve_fb_user.php"))
                return FakeHttp::Answer(existing({.lives = 0, .coins = 100}).encode());
            // The URL is tested first, so other requests do not use up the two errors. The third
            // retirement request gets the answer under test.
            const bool failing = request.url.ends_with("deactivate_old_fb.php") && errors-- > 0;
            return failing ? FakeHttp::Answer("result_message=Error") : last;
        };
        at.log_in();
        for (int turn = 0; turn < 10; ++turn) {
            at.device.http.poll({});
            at.player.wait(5s);
        }

        // Two errors and the last answer make three requests. Whatever the last answer is, no
        // fourth follows in the 50 seconds played.
        EXPECT_EQ(at.online.sent(Endpoint::deactivate_old_fb).size(), 3);
        EXPECT_EQ(at.online.starts, 1);
        // Only Success adds the old account's coins: 40 + 100 = 140.
        EXPECT_EQ(at.online.game.player.coins, last == "result_message=Success" ? 140 : 40);
    }
}

TEST(SocialLogin, AFailingRetirementIsAskedAgainAfterPausesThatDoubleUpToAMinute) {
    AtThePrompt at;
    const engine::Clock& clock = at.online.game.stage.clock();
    // The server function holds this by reference, so changing it later changes the answers from
    // then on.
    std::string retiring = "Error";
    std::vector<Seconds> asked;
    at.device.http.server = [&](const FakeHttp::Request& request) {
        if (request.url.ends_with("retrieve_fb_user.php"))
            return FakeHttp::Answer(existing({.lives = 0, .coins = 100}).encode());
        if (!request.url.ends_with("deactivate_old_fb.php")) return FakeHttp::Answer();
        asked.push_back(clock.now());
        return FakeHttp::Answer("result_message=" + retiring);
    };
    const auto play = [&](Seconds duration) {
        // Polling at each step of the clock answers a request at most about one step after it is
        // made, so the recorded moments show the game's own pauses and not the test's delays.
        for (Seconds played{}; played < duration; played += engine::kStep) {
            at.device.http.poll({});
            at.player.wait(engine::kStep);
        }
    };
    const auto seconds_asked = [&] {
        std::vector<long> seconds;
        // Rounded to whole seconds, since the clock moves in steps. With no request recorded the
        // loop does not run, so asked[0] is not touched.
        for (const Seconds moment : asked) seconds.push_back(std::lround((moment - asked[0]) / 1s));
        return seconds;
    };

    at.log_in();
    play(20s);
    // The pauses are 1, 2, 4 and 8 seconds, which puts the requests at 0, 1, 3, 7 and 15. The next
    // is due at 31, after these 20 seconds.
    EXPECT_THAT(seconds_asked(), ElementsAre(0, 1, 3, 7, 15));
    EXPECT_EQ(at.online.message(), "Merging error.");
    // The game has already started although the retirement is still failing; the retries go on
    // behind it.
    EXPECT_EQ(at.online.starts, 1);

    play(5min);
    // The pause doubles through 16 and 32 to 64 seconds and then stays there: 63 + 64 = 127, 127 +
    // 64 = 191, and so on.
    EXPECT_THAT(seconds_asked(), ElementsAreArray({0, 1, 3, 7, 15, 31, 63, 127, 191, 255, 319}));
    retiring = "Success";
    play(5min);
    EXPECT_EQ(seconds_asked().size(), 12);
    // The next request is due at 319 + 64 = 383 and is answered with Success. The rest of the five
    // minutes brings no further one.
    EXPECT_EQ(seconds_asked().back(), 383);
    EXPECT_EQ(at.online.message(), "Merged!");
    EXPECT_EQ(saved_progress(at.device).coins, 140);
}

TEST(SocialLogin, EveryOtherOutcomeClosesThePromptAndChangesNothing) {
    const std::pair<Event, const char*> cases[] = {
        {Event::logged_out, "Logged out of Facebook."},
        {Event::cancelled, "Facebook login cancelled by user."},
        {Event::failed, "Facebook login failed."},
    };
    for (const auto& [event, message] : cases) {
        AtThePrompt at;
        at.player.tap("button_facebook");
        at.online.login.report(event);
        EXPECT_EQ(at.online.message(), message);
        EXPECT_FALSE(at.player.reads(kQuestion));
        // Compared with the plain kDevice, not the linked one: without a login the id and the
        // names must stay unset as well.
        EXPECT_EQ(Progress(at.online.game.player), kDevice);
    }
}

TEST(SocialLogin, AFailedProfileLeavesThePromptToItsCloseButton) {
    AtThePrompt at;
    // The login itself succeeds but brings no profile, so there is no id to look an account up by.
    at.online.login.profile.reset();
    at.log_in();
    EXPECT_TRUE(at.player.reads(kQuestion));
    at.player.tap("x");
    EXPECT_FALSE(at.player.reads(kQuestion));
    EXPECT_EQ(Progress(at.online.game.player), kDevice);
}

TEST(SocialLogin, RepeatedPressesAndEventsGiveOnePromptAndOneMerge) {
    AtThePrompt at;
    at.player.tap("x");
    at.player.tap("btn_facebook");
    at.player.tap("btn_facebook");
    EXPECT_EQ(at.player.visible("prompt_box_plain").size(), 1);

    at.player.tap("button_facebook");
    // This presses the login button a second time before the first login event arrives, and
    // another event follows it. One permission request and one account request must be all that
    // comes of it.
    at.log_in();
    at.online.login.report(Event::logged_in);
    EXPECT_EQ(at.online.login.permissions.size(), 1);
    EXPECT_EQ(at.online.sent(Endpoint::retrieve_fb_user).size(), 1);
}

TEST(SocialLogin, MergingAFinishedGameOnTheWayToALevelLeadsBackToTheMap) {
    FakeDevice device;
    save_progress(device, {.level = 12});
    device.http.server = [](const FakeHttp::Request& request) {
        const bool social = request.url.ends_with("retrieve_fb_user.php");
        // One level past the last stands for a finished game. It is above the device's level 12,
        // so the merge has to take it.
        return social ? existing({.level = kLastLevel + 1}).encode() : "result_message=Success";
    };
    FullGame run(device, {.services = {.server = "https://zibbo.test"}, .social_id = "ka42"});
    run.wait_for(Screen::home);
    run.player.tap("sign_home");
    run.wait_for(Screen::legend);
    run.player.tap("btn_ok");
    run.wait_for(Screen::map);

    // With no server function the login's requests stay unanswered, which leaves time to open the
    // instruction card of a level. Putting the function back then lets the merge finish while the
    // player is on the way into that level.
    const auto slow_server = std::exchange(device.http.server, nullptr);
    run.game.top_bar.show();
    run.player.tap("btn_facebook");
    run.player.tap("button_facebook");
    run.player.wait(1s);
    run.player.tap("button_play1");
    run.player.wait(3s);
    ASSERT_TRUE(run.player.sees("instructions_"));
    device.http.server = slow_server;
    run.player.wait(5s);

    EXPECT_EQ(saved_progress(device).level, kLastLevel + 1);
    EXPECT_TRUE(run.player.sees("level_hole_star"));
    // The assets for playing a level must have been released on the way back to the map.
    EXPECT_FALSE(run.game.assets.game.loaded());
}

TEST(SocialLogin, NoPromptOpensWithoutTheServiceOrWhenLoggedIn) {
    for (const bool available : {false, true}) {
        FakeDevice device;
        OnlineGame online(device);
        online.start_offline();
        // One flag sets both fields, which gives the two cases that matter: no login service at
        // all, and a service with a session already open.
        online.login.available = online.login.session = available;
        online.services.request_facebook_login();
        EXPECT_FALSE(online.player.reads(kQuestion));
    }
}

}  // namespace
}  // namespace zibbo::test
