/*
 * Checks a single run pass, find_and_remove_matches: what it clears, scores and earns, how it
 * wears obstacles down, and what it does when nothing can clear. Pieces above a gap fall within
 * the pass, but no refill follows, so the expected boards keep their dots at the top. Most tests
 * go through expect_passes, which compares board and score. Those that care about hints, goals or
 * rewards listen through a Recorder.
 */
#include <gmock/gmock.h>

#include "board/rules/cascade.h"
#include "board/rules/text.h"
#include "rules/recorder.h"

namespace zibbo::rules {
namespace {

using namespace std::chrono_literals;

struct Case {
    const char* what;
    const char* board;
    const char* afterwards;
    int score;
};

// The pass takes 500 ms in each case, also when it clears nothing.
void expect_passes(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        State state = state_from_text(c.board);
        state.random.script({2});  // The blaster earned is a cross.
        Listener nobody;
        EXPECT_EQ(find_and_remove_matches(state, nobody), 500ms);
        EXPECT_EQ(to_text(state.grid), c.afterwards);
        EXPECT_EQ(state.game_score, c.score);
    }
}

// Each piece scores 50 times the run's length less one: three give 3 × 100 = 300, four give 4 ×
// 150 = 600, nine give 9 × 400 = 3600. An L of two threes gives 500, as the corner scores once. A
// blaster just earned is hit again by a crossing run, which gives 600 + 300 = 900.
TEST(RunPass, ClearsRunsAndEarnsSpecials) {
    expect_passes({
        {"three", "y g b / o o o", ". . . / y g b", 300},
        {"four", "o o o o", "o+ . . .", 600},
        {"five", "o o o o o", "@ . . . .", 1000},
        {"nine", "o o o o o o o o o", "@ . . . . . . . .", 3600},
        {"one blaster a pass", "o o o o / y y y y", ". . . . / o+ . . .", 1200},
        {"one bomb a pass", "o o o o o / y y y y y", ". . . . . / @ . . . .", 2000},
        {"but one of each", "o o o o g / y y y y y", "o+ . . . . / @ . . . g", 1600},
        {"an L scores its corner once", "o y g / o g y / o o o", ". . . / . y g / . g y", 500},
        {"a blaster in a run is queued", "o- o o o", "o-! o+ . .", 600},
        {"a crossing run queues the new blaster", "o o o o / o # # # / o # # #",
         ". . . . / . # # # / o+! # # #", 900},
        {"bombs and items stay", "@ @ @ / 1 1 1", "@ @ @ / 1 1 1", 0},
    });
}

// A tied piece in a run scores even when it stays, so "o~ o~~ o" still gives 300. A booger loses
// one layer for each run beside it, which takes B3 down to B between two runs. The ice under it
// stays, also when the booger goes.
TEST(RunPass, WearsObstaclesDown) {
    expect_passes({
        {"one layer of ice", "o_ o___ o", ". .__ .", 300},
        {"the last rope goes with its piece", "o~ o~~ o", ". o~ .", 300},
        {"a tied piece can become a blaster", "o~~ o o o", "o+~ . . .", 600},
        {"but no colour bomb", "o~ o o o o", ". @ . . .", 1000},
        {"boogers beside the run, not their ice", "B3_ o o o B_ B", "B2_ . . . ._ B", 300},
        {"a booger between two runs", "o B3 y / o # y / o # y", ". B . / . # . / . # .", 600},
        {"the column settles over a booger", "y # # / B # # / o o o", ". # # / . # # / y . .", 300},
    });
}

// Both runs of an L must strike the cells found at the start. If pieces fell after the first run,
// the second would wear ice or boogers in the wrong cells. The corner's ice loses one layer, not
// two.
TEST(RunPass, HitsTheCellsWhereThePiecesStoodWhenItBegan) {
    expect_passes({
        {"ice under an L", "o_ # # / o__ # # / o__ o o", ". # # / ._ # # / ._ . .", 500},
        {"boogers beside an L", "o B2 # / o # # / o o o", ". B # / . # # / . . .", 500},
    });
}

// The bomb replaces the first loose, ordinary piece that has a neighbour to swap with. A place
// where the swap would strike nothing is passed over while a better one exists: beside y- the o
// needs another yellow on the board, but in "o y- B g" it is taken for lack of any other.
TEST(RunPass, GivesADeadBoardAColourBombThatCanBeSwapped) {
    expect_passes({
        {"the first ordinary piece", "o~ g / y- b", "o~ @ / y- b", 0},
        {"not one that is walled in", "o B y g", "o B @ g", 0},
        {"although a walled-in bomb is there", "@ B y g", "@ B @ g", 0},
        {"not where its swap would strike nothing", "o y- B 1 g B b p", "o y- B 1 g B @ p", 0},
        {"but beside a blaster with pieces to convert", "o y- B y g", "@ y- B y g", 0},
        {"or when there is no better place", "o y- B g", "@ y- B g", 0},
        {"none when nothing qualifies", "o B y", "o B y", 0},
        {"none while a move exists", "o o y o", "o o y o", 0},
    });
}

// A line of items or bombs must count neither as a run nor as a move. In the first case the hint
// is the pair 01 and 11, with 22 moving up beside them. In the last no move exists, so the bomb
// replaces the first orange and no hint is sent.
TEST(RunPass, FindsNothingToClearInALineThatCannotClear) {
    const struct {
        const char* what;
        const char* board;
        const char* afterwards;
        const char* hint;
    } cases[] = {
        {"it hints at a move elsewhere", "1 1 1 / o o y / g b o", "1 1 1 / o o y / g b o",
         "01 11 22"},
        {"or at a colour bomb", "@ @ @ / o y g / y g o", "@ @ @ / o y g / y g o", "00"},
        {"and gives a board without one a bomb", "1 1 1 / o y g / y g o", "1 1 1 / @ y g / y g o",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        State state = state_from_text(c.board);
        Recorder heard;
        EXPECT_EQ(find_and_remove_matches(state, heard), 500ms);
        EXPECT_EQ(to_text(state.grid), c.afterwards);
        EXPECT_EQ(cells_text(heard.hint), c.hint);
    }
}

// Both ropes go but the piece stays, unlike a plain tied piece, which leaves a run together with
// its last rope.
TEST(RunPass, NeverRemovesAPieceThatSurvivedItsOwnBlast) {
    State state = state_from_text("o|!~~ o o");
    Listener nobody;
    find_and_remove_matches(state, nobody);
    find_and_remove_matches(state, nobody);
    EXPECT_EQ(to_text(state.grid), "o . .");
}

// Five oranges clear, but one becomes the colour bomb, so four count. The two greens are no run.
// Both coins are paid, although the piece that carried the second one survives as the bomb and
// keeps it.
TEST(RunPass, CountsGoalsAndPaysRewards) {
    State state = state_from_text("y y$^ y g g / o$ o o o o");
    state.goals = {{PieceType::orange, 3}, {PieceType::green, 1}, {PieceType::yellow, 5}};
    Recorder heard;

    find_and_remove_matches(state, heard);

    EXPECT_EQ(state.goals[0].total, 4) << "the new colour bomb has no colour";
    EXPECT_EQ(state.goals[1].total, 0);
    EXPECT_EQ(state.goals[2].total, 3);
    // One entry for each counted piece: the three yellows of the upper run, then the four oranges.
    EXPECT_THAT(heard.speeds, testing::ElementsAre(0, 0, 0, 1, 1, 1, 1));
    EXPECT_EQ(state.won_coins, 2);
    EXPECT_EQ(state.won_lives, 1);
    EXPECT_TRUE((state.grid[{0, 1}].coin)) << "a survivor will pay again";
}

// Touching is judged after the column has settled. In the first case the booger only wears down
// and keeps the y out, in the second it goes but nothing falls in, and in the third the y lands
// beside the piece and queues it.
TEST(RunPass, SetsTheAtomicPieceOffOnceALoosePieceTouchesIt) {
    expect_passes({
        {"walled in", "y # # # / B2 o o o / A1 # # #", "y # # # / B . . . / A1 # # #", 300},
        {"an empty cell is not enough", "B o o o / A1 # # #", ". . . . / A1 # # #", 300},
        {"a piece drops in", "y # # # / B o o o / A1 # # #", ". # # # / y . . . / A1! # # #", 300},
    });
}

}  // namespace
}  // namespace zibbo::rules
