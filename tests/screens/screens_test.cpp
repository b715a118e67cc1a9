/*
 * Puts one screen at a time into a started game, presses its buttons through a scripted player and
 * checks where the screen leads. A Visit saves the wanted progress to a fake device before the
 * shell starts from it, and the test then adds its screen to the game's mother_sprite. Most tests
 * end in expect_to_leave_for, which wants exactly one screen opened and the stage back at the
 * census taken before the screen was added, so neither a second opening nor a leftover sprite
 * passes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "screens/home_screen.h"
#include "screens/legend_screen_fancy.h"
#include "screens/level_up_screen.h"
#include "screens/lose_screen.h"
#include "screens/story.h"
#include "support/shell.h"

namespace zibbo::test {
namespace {

using testing::ElementsAre;

/// One screen on a started game, which notes where the screen leads and builds nothing there.
struct Visit {
    // The comma expression saves the progress before the shell is built from the device, which
    // works because device is declared ahead of shell.
    explicit Visit(const Progress& progress = {})
        : shell((save_progress(device, progress), device)) {
        shell.opened.clear();
    }

    /// A second press right after the first must change nothing.
    void double_tap(std::string_view picture) {
        player.wait_until([&] { return player.touchable(picture) != nullptr; });
        // The spot is worked out once, so the second tap lands there even if the first has moved
        // or removed the button.
        const Vec2 centre = centre_on_stage(*player.touchable(picture));
        player.tap(centre);
        player.wait(0.05s);
        player.tap(centre);
    }

    void expect_to_leave_for(Screen next) {
        player.wait(6s);
        EXPECT_THAT(shell.opened, ElementsAre(next));
        EXPECT_EQ(census(), before);
    }

    /// Leaves out the life countdown, which is not the screen's.
    Census census() {
        // The countdown is set up again after the count, so the game runs on with it between the
        // two counts.
        game.life_timer.stop_timer();
        const Census counted = Census::of(shell.stage());
        game.life_timer.initial_setup();
        return counted;
    }

    FakeDevice device;
    Shell shell;
    Game& game = shell.game;
    ScriptedPlayer& player = shell.player;
    const Story story{baked_assets()};
    // Declared last because census() needs the game and the shell.
    const Census before = census();
};

TEST(HomeScreen, LeadsToTheStoryOrWithoutALifeToTheLevelFailedScreen) {
    for (const auto& [lives, next] : {std::pair{1, Screen::legend}, {0, Screen::lose}}) {
        Visit visit({.lives = lives});
        auto& home = visit.game.mother_sprite.add<HomeScreen>(visit.game);
        visit.player.wait(3s);
        EXPECT_FALSE(visit.player.touchable("sign_home"));
        EXPECT_TRUE(visit.player.touchable("top_bar_buttons_010")) << "the gear lies underneath";

        home.show_home_button();
        visit.player.wait(1s);
        visit.double_tap("sign_home");
        EXPECT_EQ(visit.device.audio.times_played("sound_click"), 1);
        visit.expect_to_leave_for(next);
    }
}

TEST(HomeScreen, TheParadeStartsAgainOnceTheNinthZibboHasArrived) {
    Visit visit;
    visit.game.mother_sprite.add<HomeScreen>(visit.game);
    // Nothing of the parade may show at 17.8 s and the first zibbo must walk by 18.3 s, so the new
    // round starts within that half second.
    visit.player.wait(17.8s);
    EXPECT_FALSE(visit.player.sees("zibbo_"));
    visit.player.wait(0.5s);
    EXPECT_TRUE(visit.player.sees("zibbo_1_walk"));
}

TEST(LegendScreen, LeadsToTheMapEvenWhenPressedWhileItsButtonGrows) {
    Visit visit;
    visit.game.assets.legend.load_now();
    visit.game.mother_sprite.add<LegendScreenFancy>(visit.game, visit.story);
    visit.double_tap("btn_ok");
    EXPECT_TRUE(visit.player.reads(visit.story.legend_text));
    visit.expect_to_leave_for(Screen::map);
    EXPECT_FALSE(visit.game.assets.legend.loaded());
}

TEST(LevelUpScreen, KaSpeaksTheLineOfTheLevelJustPassed) {
    Visit visit({.level = 16});
    // With a video ready, the count of zero offers below shows that this screen withholds it.
    visit.shell.video_ready = true;
    visit.game.mother_sprite.add<LevelUpScreen>(visit.game, visit.story);
    visit.double_tap("arrow_green");
    EXPECT_TRUE(visit.player.reads(visit.story.ka_text.at(15)));
    visit.expect_to_leave_for(Screen::map);
    EXPECT_EQ(visit.shell.video_offers, 0);
}

TEST(LevelUpScreen, PraiseOffersAReadyVideoOnceAndThenLeaves) {
    for (const bool ready : {false, true}) {
        Visit visit({.level = 400});
        visit.shell.video_ready = ready;
        visit.game.mother_sprite.add<LevelUpScreen>(visit.game, visit.story);
        visit.player.wait(3s);
        EXPECT_THAT(visit.player.texts(),
                    testing::Contains(testing::AnyOfArray(visit.story.ka_random_text)));
        visit.double_tap("btn_ok");
        EXPECT_EQ(visit.shell.video_offers, ready ? 1 : 0);
        visit.expect_to_leave_for(Screen::map);
    }
}

TEST(LoseScreen, SellsLivesOnlyToAPlayerWhoHasNoneAndCanPay) {
    // A pack is 3 lives for 50 coins. In the third case the choice goes from 1 pack to 2 and back
    // to 1, where it stays, so 120 coins become 70. In the last, 3 packs cost 150 of 200 coins,
    // but the 9 lives are cut to 5.
    const struct {
        const char* what;
        int coins, more_presses, fewer_presses, lives_after, coins_after;
    } cases[] = {
        {"the exact price is enough", 50, 0, 0, 3, 0},
        {"one coin short", 49, 0, 0, 0, 49},
        {"never less than one pack", 120, 1, 3, 3, 70},
        {"more than five lives are charged in full", 200, 2, 0, 5, 50},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        Visit visit({.lives = 0, .coins = test.coins});
        visit.game.mother_sprite.add<LoseScreen>(visit.game);
        visit.player.wait(2s);
        visit.double_tap("btn_ok");
        visit.player.wait(2s);
        ASSERT_EQ(visit.player.visible("prompt_buy_lives").size(), 1);

        for (int i = 0; i < test.more_presses; ++i) visit.player.tap("arrowB");
        for (int i = 0; i < test.fewer_presses; ++i) visit.player.tap("arrowA");
        visit.double_tap("btn_ok");
        // Read back from the device, so a purchase that changes just the running game fails.
        EXPECT_EQ(saved_progress(visit.device).lives, test.lives_after);
        EXPECT_EQ(saved_progress(visit.device).coins, test.coins_after);
        if (test.lives_after > 0) visit.expect_to_leave_for(Screen::map);
    }
}

TEST(LoseScreen, ALifeThatComesBackMeanwhileOpensTheWayToTheMap) {
    Visit visit({.lives = 0});
    visit.game.mother_sprite.add<LoseScreen>(visit.game);
    visit.player.wait(2s);
    EXPECT_TRUE(visit.player.reads("29:58"));
    visit.player.tap("btn_ok");
    // Together with the 2 s above this passes the half hour of the countdown while the prompt is
    // still open.
    visit.player.wait(30min);

    visit.player.tap("x");
    visit.player.wait(3s);
    EXPECT_TRUE(visit.player.reads("1"));
    visit.double_tap("btn_ok");
    visit.expect_to_leave_for(Screen::map);
}

}  // namespace
}  // namespace zibbo::test
