/*
 * Checks what the player sees of a level: the mats under the cells, the rim round the board, and
 * the counters beside it. Boards are written as text, with `#` for a hole, and the visible images
 * or texts are compared with what the layout should produce. The later tests make a move and wait
 * for the score or the animation before they look again.
 */
#include "play_fixture.h"

namespace zibbo::test {
namespace {

using DisplayTest = PlayTest;

TEST_F(DisplayTest, MatsFollowTheOutlineOfTheBoard) {
    const struct {
        std::string_view board;
        std::string_view mats;
    } cases[] = {
        {"o y g / b # p / r o y", "tileA tile tileB / tile glue9 tile / tileD tile tileC"},
        {"# o # / y g b / # p #", "glue7 tileAB glue5 / tileAD tile tileBC / glue3 tileCD glue1"},
        {"o # y / g b p / r # o", "tileAB glue8 tileAB / tile tile tile / tileCD glue2 tileCD"},
        {"o y g / # b # / p r o", "tileAD tile tileBC / glue4 tile glue6 / tileAD tile tileBC"},
        {"o # y / # # #", "tile - tile / - - -"},
    };
    for (const auto& c : cases) {
        open({}, setup_from(c.board));
        const auto mat_under = [this](Cell cell) -> std::string {
            for (const auto* family : {"tile", "glue"})
                for (const Image* mat : player.visible(family))
                    if (mat->position == level->board().geometry().corner_of(cell))
                        return std::string(mat->texture.name());
            return "-";
        };
        std::string mats;
        for (int row = 0; row < grid().rows(); ++row)
            for (int col = 0; col < grid().cols(); ++col)
                mats += (col > 0 ? " " : row > 0 ? " / " : "") + mat_under({col, row});
        EXPECT_EQ(mats, c.mats);
    }
}

TEST_F(DisplayTest, TheRimTurnsWithTheOutlineAndRoundEveryHole) {
    const struct {
        std::string_view board;
        std::size_t outer, straight, inner;
    } cases[] = {
        {"o y g / b # p / r o y", 4, 8, 4},
        {"# o # / y g b / # p #", 8, 0, 4},
        {"o # / # y", 8, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.board);
        open({}, setup_from(c.board));
        EXPECT_EQ(player.visible("rim_outer").size(), c.outer);
        EXPECT_EQ(player.visible("rim_straight").size(), c.straight);
        EXPECT_EQ(player.visible("rim_inner").size(), c.inner);
    }
}

TEST_F(DisplayTest, TheCountersFollowTheBoard) {
    BoardSetup setup = setup_from("p___ y_ g b / y g b p / g b p r / o$ r o_ o");
    // A goal of 0 must get no counter.
    setup.state.goals = {{rules::PieceType::orange, 20}, {rules::PieceType::item1, 0}};
    begin({}, setup);
    game.top_bar.visible = false;
    // Moves, score, ice, coins, hearts, the score needed, and the one goal.
    EXPECT_THAT(player.texts(), testing::ElementsAre("99", "0", "3", "0", "0", "99000", "20"));
    level->swap(kMove);
    player.wait_until([this] { return level->state().game_score > 0; });
    // The ice counter counts cells, not layers: three cells hold five layers, and it reads 3. The
    // move clears three oranges, one on ice and one with a coin, which gives 2, 1 and 20 - 3 = 17.
    EXPECT_THAT(player.texts(), testing::ElementsAre("98", "300", "2", "1", "0", "99000", "17"));
}

TEST_F(DisplayTest, AGoalThatIsMetGivesWayToItsCheckMarkAndDrawsNoMoreFruit) {
    BoardSetup setup = setup_from(kFruit);
    setup.state.goals = {{rules::PieceType::orange, 2}};
    setup.state.random.script({5, 4, 5});
    begin({}, setup);
    EXPECT_FALSE(player.sees("green_check"));
    level->play(kMove);
    player.wait(2s);
    EXPECT_TRUE(player.sees("green_check"));
    // Neither the starting count nor one that has run below zero may show.
    EXPECT_FALSE(player.reads("2") || player.reads("-1"));
    EXPECT_EQ(heard("cookie_pop"), 1);
}

}  // namespace
}  // namespace zibbo::test
