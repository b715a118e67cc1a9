/*
 * Tests how waiting turns into lives, on a fake device whose clock the tests move. Each Shell is
 * one launch of the game, and a second one on the same device sees what the first has saved. The
 * expected values rest on 30 minutes for a life and on five lives being full.
 */
#include <optional>

#include <gtest/gtest.h>

#include "support/shell.h"

namespace zibbo::test {
namespace {

void start_waiting(FakeDevice& device, int lives) {
    save_progress(device, {.lives = lives});
    // Opened after save_progress, so that the flush keeps the lives just written.
    SaveRecord record(device.storage);
    record.time_started_waiting = device.runtime.now();
    record.flush();
}

TEST(LifeTimer, PaysForTimeAwayOnceWhetherTheGameWasClosedOrMinimised) {
    const struct {
        // After 2000 s one life is paid and 200 s count towards the next, so a second later 1800 -
        // 201 = 1599 s are left, "26:39". A clock that went back two hours adds them to the wait:
        // 7200 + 1800 - 1 = 8999 s, "149:59".
        int lives;
        std::chrono::seconds away;
        int lives_after;
        const char* text_a_second_later;
    } cases[] = {
        {4, 100s, 4, "28:19"},    {4, 1800s, 5, "FULL"}, {3, 2000s, 4, "26:39"},
        {0, 30 * 24h, 5, "FULL"}, {1, -2h, 1, "149:59"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.away.count());
        FakeDevice device;
        start_waiting(device, test.lives);
        const auto back = device.runtime.time + test.away;

        // The first launch starts before the time away and meets it as a return from the
        // background. The second goes back to the same moment and must not pay again.
        for (int launch = 0; launch < 2; ++launch) {
            Shell shell(device);
            device.runtime.time = back;
            shell.player.go_away(0s);
            shell.player.wait(1s);
            EXPECT_EQ(shell.game.player.lives, test.lives_after);
            EXPECT_EQ(saved_progress(device).lives, test.lives_after);
            EXPECT_EQ(shell.game.life_timer.life_seconds_text(), test.text_a_second_later);
        }
    }
}

TEST(LifeTimer, AWaitThatNoRecordHeldIsKeptOverRelaunchesAndReturns) {
    // So come an account brought to a new device, and lives that the server has lowered.
    for (const bool relaunch : {true, false}) {
        SCOPED_TRACE(relaunch ? "relaunched" : "back from the background");
        FakeDevice device;
        save_progress(device, {.lives = 3});
        std::optional<Shell> shell(std::in_place, device);
        shell->player.wait(20min);
        // emplace destroys the old Shell before it builds the new one, so the two do not run side
        // by side.
        if (relaunch)
            shell.emplace(device);
        else
            shell->player.go_away(0s);
        // Neither 20 nor 11 minutes earn a life, but 31 do, so the fourth life shows that the
        // start of the wait was kept.
        shell->player.wait(11min);
        EXPECT_EQ(shell->game.player.lives, 4);
        EXPECT_EQ(saved_progress(device).lives, 4);
    }
}

TEST(LifeTimer, CountsDownLifeAfterLifeFromTheFirstOneSpent) {
    FakeDevice device;
    Shell shell(device);
    LifeTimer& timer = shell.game.life_timer;
    const engine::WallTime first_loss = device.runtime.now();
    timer.store_lives(-1);
    shell.player.wait(10min);
    timer.store_lives(-1);
    shell.game.start_game();
    EXPECT_EQ(SaveRecord(device.storage).time_started_waiting, first_loss);

    // Ten minutes had passed before the second loss, which must not restart the wait, so this
    // leaves one second of the thirty minutes.
    shell.player.wait(20min - 1s);
    EXPECT_EQ(timer.life_seconds_text(), "00:01");
    EXPECT_EQ(shell.game.player.lives, 3);
    shell.player.wait(2s);
    EXPECT_EQ(timer.life_seconds_text(), "29:59");
    EXPECT_EQ(saved_progress(device).lives, 4);

    // One second of the next wait is already over, so 29 minutes make 29:01 and pay nothing; the
    // minute after that makes 30:01 and fills the lives.
    shell.player.go_away(29min);
    EXPECT_EQ(shell.game.player.lives, 4) << "the wait that was paid must not count again";
    shell.player.wait(1min);
    EXPECT_EQ(timer.life_seconds_text(), "FULL");
    EXPECT_EQ(saved_progress(device).lives, 5);
}

TEST(LifeTimer, SurvivesAnyWaitingStart) {
    // A start far in the past fills the lives, and one far in the future pays none, which leaves
    // the saved -7 to be raised to 0.
    for (const auto& [start, lives] : {std::pair{"-1e300", 5}, {"18446744073709551615", 0}}) {
        FakeDevice device;
        device.storage.files["_so.json"] =
            std::string(R"({"lives": -7, "time_started_waiting": )") + start + '}';
        Shell shell(device);
        shell.player.wait(2s);
        EXPECT_EQ(shell.game.player.lives, lives);
    }
}

}  // namespace
}  // namespace zibbo::test
