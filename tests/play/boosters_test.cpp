/*
 * Plays the boosters on tiny boards written as text and checks the board, the coins and the
 * prompts afterwards. A booster is bought and armed by tapping its button, and spent by a tap on a
 * piece or, for the hand, by a swap. Scripted random draws fix which pieces refill the board, so
 * the resulting text can be compared exactly.
 */
#include "play_fixture.h"

namespace zibbo::test {
namespace {

using BoostersTest = PlayTest;

TEST_F(BoostersTest, EachActsOnThePieceThatIsTapped) {
    const struct {
        std::string_view booster;
        std::string piece;
        std::string afterwards;
        int cost;
    } cases[] = {
        {"bonus_fire", "r__", "r_", 20}, {"bonus_fire", "B3_", "y_", 20},
        {"bonus_fire", "r~", "r~", 20},  {"bonus_swords", "r~~_", "r~_", 30},
        {"bonus_swords", "r_", "r_", 0}, {"bonus_bomb", "r~~___", "r", 50},
        {"bonus_bomb", "B4_", "y_", 50}, {"bonus_bomb", "r|~", "y", 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.booster << " on " << c.piece);
        BoardSetup setup = setup_from("o b o o # " + c.piece);
        setup.state.random.script({1});
        begin({.coins = 100}, setup);
        tap_at(c.booster);
        // Column 5 is the piece under test, after four fruits and the gap.
        level->tap({5, 0});
        player.wait(1s);
        level->settle();

        EXPECT_EQ(text(), "o b o o # " + c.afterwards);
        EXPECT_EQ(saved().coins, 100 - c.cost);
        EXPECT_EQ(level->state().num_moves_used, 0);
        EXPECT_FALSE(player.sees("booster_selector"));
    }
}

TEST_F(BoostersTest, ABoosterTakesMoreCoinsThanItsPrice) {
    begin({.coins = 30}, setup_from(kFruit));
    // Swords cost 30, exactly what the player has, and are refused; fire at 20 is sold and leaves
    // 10.
    tap_at("bonus_swords");
    EXPECT_FALSE(player.sees("booster_selector"));
    tap_at("bonus_fire");
    EXPECT_TRUE(player.reads("Tap any tile to clear a layer of ice!"));
    EXPECT_EQ(saved().coins, 10);
}

TEST_F(BoostersTest, TheBubbleOfTheArmedOneStaysUntilItIsUsed) {
    begin({.coins = 100}, setup_from(kFruit));
    player.hover(centre_on_stage(*player.visible("bonus_fire").at(0)));
    tap_at("bonus_fire");
    player.wait(1s);
    EXPECT_TRUE(player.sees("booster_fire_prompt"));
    level->tap({0, 0});
    player.wait(0.3s);
    EXPECT_FALSE(player.sees("booster_fire_prompt"));
}

TEST_F(BoostersTest, NoOtherIsSoldUntilTheArmedOneHasLanded) {
    begin({.coins = 500}, setup_from(kFruit));
    const auto tap_all = [this] {
        for (const auto* booster : {"bonus_bomb", "bonus_fire", "bonus_swords", "bonus_hand"})
            tap_at(booster);
    };
    // The bomb comes first in the list and costs 50, so it is the one sold and the other three
    // taps find it armed. The same happens once it has landed, a second after the tap: 500, 450,
    // 400.
    tap_all();
    level->tap({0, 0});
    player.wait(0.9s);
    tap_all();
    EXPECT_EQ(saved().coins, 450);
    player.wait(0.1s);
    tap_all();
    EXPECT_EQ(saved().coins, 400);
}

TEST_F(BoostersTest, TheHandWaitsForASwapThatMakesNoRun) {
    BoardSetup setup = setup_from("o b o o" + kSpareMove);
    setup.state.random.script({1, 2, 4});
    begin({.coins = 41}, setup);
    tap_at("bonus_hand");
    // This swap lines up three oranges, so it counts as a move and the hand stays armed. The
    // refills make the row "b y g p", and the next swap, which makes no run, uses the hand.
    level->play({{0, 0}, {1, 0}});
    EXPECT_TRUE(player.reads("Swipe to swap any two moveable tiles!"));

    level->play({{2, 0}, {3, 0}});
    EXPECT_EQ(text(), "b y p g" + kSpareMove);
    EXPECT_FALSE(player.sees("booster_selector"));
    EXPECT_EQ(heard("hand"), 1);
    EXPECT_EQ(saved().coins, 1);
}

TEST_F(BoostersTest, APassLiftsTheVeilOfAnArmedBooster) {
    begin({.coins = 100}, easy_win());
    tap_at("bonus_hand");
    level->play(kMove);
    EXPECT_FALSE(player.reads("Swipe to swap any two moveable tiles!"));
    // The hand's 40 are gone, and the level is already won, so this tap must not take another 20.
    tap_at("bonus_fire");
    EXPECT_EQ(game.player.coins, 60);
}

TEST_F(BoostersTest, OneWhosePieceHasGoneLeavesItsSuccessorAlone) {
    BoardSetup setup = setup_from("o b o___ o" + kSpareMove);
    setup.state.random.script({1, 2, 4});
    begin({.coins = 100}, setup);
    tap_at("bonus_bomb");
    level->tap({2, 0});
    // Clears the bomb's target before it lands. The run itself takes one layer of the three; a
    // bomb that struck the new piece would have taken the other two as well.
    level->swap({{0, 0}, {1, 0}});
    player.wait(3s);
    EXPECT_EQ(heard("bomb"), 1);
    EXPECT_EQ(text(), "b y g__ p" + kSpareMove);
}

}  // namespace
}  // namespace zibbo::test
