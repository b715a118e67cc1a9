/*
 * Plays the offer of a rewarded video from prompt to payment. The fixture starts the game offline;
 * claim opens the offer, accepts it and hands the test the callbacks of that showing, which the
 * test fires in whatever order it needs. The outcome is read from the coins, the saved progress,
 * the uploads and the screen.
 */
#include <gtest/gtest.h>

#include "services/online_game.h"

namespace zibbo::test {
namespace {

constexpr std::string_view kOffer = "You've unlocked video rewards.  Watch a video to earn coins!";

class RewardedVideo : public testing::Test {
protected:
    RewardedVideo() { online_.start_offline(); }

    engine::RewardedVideo::Events claim() {
        online_.services.rewarded_video_prompt();
        player_.tap("btn_claim");
        // Returned as a copy, so that an earlier showing can still report after later ones have
        // joined the list.
        return online_.video.showings.back();
    }

    FakeDevice device_;
    OnlineGame online_{device_};
    ScriptedPlayer& player_ = online_.player;
};

TEST_F(RewardedVideo, PaysAtTheRewardAndLoadsTheNextVideoAtTheClose) {
    const int nodes = Census::of(online_.stage()).nodes;
    ASSERT_TRUE(online_.services.check_for_rewarded_video());
    const auto showing = claim();
    EXPECT_FALSE(player_.reads(kOffer));

    showing.rewarded(25);
    // The player begins with 10 coins, and 10 + 25 = 35.
    EXPECT_EQ(saved_progress(device_).coins, 35);
    EXPECT_EQ(online_.sent(wire::Endpoint::store_all_standard_user).at(0).text("coins"), "35");
    EXPECT_TRUE(player_.reads("25"));

    // Showing the video used up the loaded one. The reward does not fetch another; the close does.
    EXPECT_FALSE(online_.services.check_for_rewarded_video());
    showing.closed();
    EXPECT_TRUE(online_.services.check_for_rewarded_video());

    player_.tap("btn_ok");
    EXPECT_EQ(Census::of(online_.stage()).nodes, nodes);
    EXPECT_EQ(device_.audio.times_played("sound_click"), 2);
}

TEST_F(RewardedVideo, EachShowingPaysAtMostOnce) {
    const auto abandoned = claim();
    abandoned.closed();
    const auto watched = claim();
    // A closed showing no longer pays, even while another is open, and the second reward of the
    // open one is dropped too. That leaves 10 + 5 = 15 coins and a single success box.
    abandoned.rewarded(100);
    watched.rewarded(5);
    watched.rewarded(5);

    EXPECT_EQ(online_.game.player.coins, 15);
    EXPECT_EQ(player_.visible("prompt_box_success").size(), 1);
}

TEST_F(RewardedVideo, TheOfferIsModalAndCanBeTurnedDown) {
    online_.game.top_bar.show();
    player_.wait(1s);
    online_.services.rewarded_video_prompt();
    EXPECT_TRUE(player_.reads(kOffer));
    EXPECT_FALSE(player_.touchable("btn_facebook"));

    player_.tap("x");
    EXPECT_FALSE(player_.reads(kOffer));
    EXPECT_TRUE(player_.touchable("btn_facebook"));
    EXPECT_TRUE(online_.video.showings.empty());
}

TEST(RewardedVideoOnAmazon, IsNeitherOfferedNorShown) {
    FakeDevice device;
    OnlineGame online(device, Platform::amazon);
    online.start_offline();
    EXPECT_FALSE(online.services.check_for_rewarded_video());

    online.services.rewarded_video_prompt();
    online.player.tap("btn_claim");
    EXPECT_TRUE(online.video.showings.empty());
}

}  // namespace
}  // namespace zibbo::test
