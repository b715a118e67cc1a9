/*
 * Plays the intro of a level on a simulated clock: banner, coin and heart drops, then the prompts
 * with the goals and the ice. Tests that look at the intro while it runs start with `open()`,
 * since `begin()` dismisses it at once. They wait for a picture or a sound, act, and call
 * `dismiss_intro()` before they check the board.
 */
#include "engine/text/text.h"
#include "play_fixture.h"

namespace zibbo::test {
namespace {

using rules::Piece;
using testing::ElementsAre;

class IntroTest : public PlayTest {
protected:
    // Reads the direct children only, in their order, and skips those that are not `Text`. `at(0)`
    // throws if the panel is not visible.
    std::vector<std::string> texts_on(std::string_view panel) const {
        std::vector<std::string> texts;
        for (const auto& child : player.visible(panel).at(0)->children())
            if (const auto* field = dynamic_cast<const Text*>(child.get()))
                texts.push_back(field->text());
        return texts;
    }
};

TEST_F(IntroTest, EachTypeOfLevelHasItsBannerAndItsDrops) {
    const struct {
        int level;
        int lives;
        std::string_view banner;
        Seconds goals_after;
        int coins;
        int hearts;
    } cases[] = {
        {3, 5, "", 0.5s, 0, 0},
        {9, 5, "prompt_booster", 5s, 0, 0},
        {16, 5, "hard_level", 4.5s, 0, 0},
        {18, 5, "gold_level", 6.5s, 5, 0},
        {14, 5, "", 0.5s, 0, 0},
        {14, 3, "heart_level", 6s, 0, 1},
        {14, 2, "heart_level", 6s, 0, 2},
    };
    // Level 14 shows that lives count as well: with 5 it drops nothing, with 3 one heart, with 2
    // two.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", lives " << c.lives);
        open({.level = c.level, .lives = c.lives}, setup_from(kFruit));
        const Seconds start = game.stage.clock().now();
        if (!c.banner.empty()) wait_for(c.banner);
        player.wait_until([this] { return heard("round_begin") > 0; });
        EXPECT_NEAR((game.stage.clock().now() - start).count(), c.goals_after.count(), 0.02);

        level->dismiss_intro();
        EXPECT_EQ(count(&Piece::coin), c.coins);
        EXPECT_EQ(count(&Piece::life), c.hearts);
    }
}

TEST_F(IntroTest, ThePromptsStateTheGoalsAndTheIceAndKeepTouchesOffTheBoard) {
    BoardSetup setup = setup_from("p_ y_ g___ b / y g b p / g b p r / o r o o");
    // The goal of 0 blue pieces gets no text on the panel; of the two goals only the 12 appears.
    setup.state.goals = {{rules::PieceType::red, 12}, {rules::PieceType::blue, 0}};
    setup.starting_hint = {kMove.from};
    open({}, setup);
    player.wait(2s);
    EXPECT_THAT(texts_on("prompt_goals"), ElementsAre("99", "99000", "12"));
    level->swap(kMove);
    EXPECT_EQ(level->state().num_moves_used, 0);

    player.tap("btn_ok");
    // Taps the same button again at once. Whatever state it is in, one goals prompt must remain
    // afterwards.
    tap_at("btn_ok");
    player.wait(2.5s);
    ASSERT_EQ(player.visible("prompt_goals").size(), 1);
    EXPECT_THAT(texts_on("prompt_goals_ice"), ElementsAre("3", "1", "1"));
    EXPECT_FALSE(player.sees("hinter"));

    level->dismiss_intro();
    EXPECT_TRUE(player.sees("hinter"));
}

TEST_F(IntroTest, AsManyCoinsLandAsThereArePlainPieces) {
    // Level 18 has five coins to drop, but only `o`, `y` and `g` are plain, so three land.
    begin({.level = 18}, setup_from("o B y / @ g B"));
    EXPECT_EQ(text(), "o$ B y$ / @ g$ B");
}

TEST_F(IntroTest, ACoinWhosePieceHasGoneLandsOnNoOther) {
    BoardSetup setup = setup_from("o y o o # b" + kSpareMove);
    setup.state.random.script({0, 0, 0, 0, 0, 2, 4, 5});
    open({.level = 18}, setup);
    // The first clink means that the drop is under way. The swap then clears three oranges, and
    // the coins meant for them must reach neither their successors `g p r` nor the player.
    player.wait_until([this] { return heard("coin_clink") > 0; });
    level->swap({{0, 0}, {1, 0}});
    level->dismiss_intro();
    EXPECT_EQ(text(), "y$ g p r # b$" + kSpareMove);
    EXPECT_EQ(level->state().won_coins, 0);
}

TEST_F(IntroTest, APassDuringTheIntroStillEndsInAnOkThatCanBePressed) {
    for (const int number : {3, 9, 16, 18}) {
        SCOPED_TRACE(number);
        open({.level = number}, easy_win()).swap(kMove);
        wait_for("prompt_stats_end");
        EXPECT_FALSE(player.sees("prompt_goals"));
        player.tap("btn_ok");
        EXPECT_THAT(shell.opened, ElementsAre(Screen::level_up));
    }
}

}  // namespace
}  // namespace zibbo::test
