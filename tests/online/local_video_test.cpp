/*
 * Checks that the rewarded video pays only when it is watched to its end. The fixture leaves each
 * test with the film just started, by way of the home screen, the prompt and its claim button.
 */
#include <gtest/gtest.h>

#include "full_game/full_game.h"

namespace zibbo::test {
namespace {

class LocalVideo : public testing::Test {
protected:
    LocalVideo() {
        run_.wait_for(Screen::home);
        run_.player.wait(1s);
        run_.game.services.rewarded_video_prompt();
        run_.player.tap("btn_claim");
    }

    // Anything in the overlay counts as the film.
    bool playing() { return !run_.game.stage.overlay().children().empty(); }

    FakeDevice device_;
    FullGame run_{device_};
};

TEST_F(LocalVideo, WatchedToTheEndPaysTenCoins) {
    run_.player.wait(4.9s);
    EXPECT_TRUE(playing());
    EXPECT_TRUE(run_.player.reads("10")) << "the film has counted its coins";
    EXPECT_EQ(run_.game.player.coins, kStartCoins);

    // 4.9s and 0.1s make up five seconds, so the coins come between these two looks.
    run_.player.wait(0.1s);
    EXPECT_FALSE(playing());
    EXPECT_EQ(saved_progress(device_).coins, kStartCoins + 10);
    EXPECT_TRUE(run_.player.touchable("btn_ok"));
    EXPECT_TRUE(run_.game.services.check_for_rewarded_video());
}

TEST_F(LocalVideo, ClosedEarlyPaysNothing) {
    run_.player.wait(4.9s);
    run_.player.tap("x");
    EXPECT_FALSE(playing());

    run_.player.wait(1s);
    EXPECT_EQ(run_.game.player.coins, kStartCoins);
    EXPECT_TRUE(run_.game.services.check_for_rewarded_video());
}

}  // namespace
}  // namespace zibbo::test
