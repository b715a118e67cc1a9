/*
 * Plays boards written as text through single steps of the rules and compares what is left, what
 * was heard and what was scored. A board lists its rows from the top, split by slashes, and a cell
 * such as 01 is column 0, row 1. State carries everything from call to call: a swap or a loaded
 * blaster sets the work up, next_step begins it, and continue_sweep strikes on until state.sweep
 * is empty. The later cases step the sweep by hand, so that the board can be changed between two
 * bolts.
 */
#include <gmock/gmock.h>

#include "board/rules/cascade.h"
#include "board/rules/interventions.h"
#include "board/rules/sweeps.h"
#include "board/rules/text.h"
#include "rules/recorder.h"

namespace zibbo::rules {
namespace {

using namespace std::chrono_literals;

/// Makes one step, to the end of its sweep, and answers the time until the refill.
Pause whole_step(State& state, Listener& listener) {
    // A sweep is spread over several calls, each answering its own pause, so the total is the
    // first pause plus those of the sweep. A board on which next_step has no pause to give fails
    // here.
    Pause time = next_step(state, listener).value();
    while (state.sweep) time += continue_sweep(state, listener);
    return time;
}

// Each piece hit scores 100, so the nine cells of the star make 900. Patterns are cut off at the
// edge: the star in the corner 22 reaches four cells, and the cross in the corner 00 has one
// diagonal left.
TEST(Blasts, PopTheirPatternInOrderAndInTheirOwnColour) {
    const struct {
        const char* board;
        const char* pops;
        Pause pause;
    } cases[] = {
        {"o y g / y b-! o / g o y", "01 11 21", 750ms},
        {"o y g / y b|! o / g o y", "10 11 12", 750ms},
        {"o y g / y b+! o / g o y", "01 11 21 10 12", 750ms},
        {"o y g / y bx! o / g o y", "00 11 22 20 02", 1000ms},
        {"bx! y g / y r o / g o y", "00 11 22", 1000ms},
        {"o y g r / y b*! o r / g o y p", "00 01 02 10 11 12 20 21 22", 750ms},
        {"o y g / y r o / g o b*!", "11 12 21 22", 750ms},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.board);
        State state = state_from_text(c.board);
        Recorder heard;
        EXPECT_EQ(whole_step(state, heard), c.pause);
        EXPECT_EQ(cells_text(heard.pops), c.pops);
        EXPECT_THAT(heard.pop_colours, testing::Each(PieceType::blue));
        EXPECT_EQ(state.game_score, 100 * static_cast<int>(heard.pops.size()));
    }
}

// A blaster that is hit stays and gains the mark !, ready for a later step. A rope takes the hit
// for its piece: y~ goes and scores, while y~~ becomes y~ and scores nothing. Boogers are heard to
// pop but add no score, and the ice beneath them stays, whereas ice under a popped piece loses a
// layer, as y__ leaves ._ behind.
TEST(Blasts, TreatEachPieceByItsClass) {
    const struct {
        const char* what;
        const char* board;
        const char* afterwards;
        const char* pops;
        int score;
    } cases[] = {
        {"blasters are queued", "o-! y|_", ". y|!_", "00", 100},
        {"some are passed over", "o-! @_ 1_ C1 A1 #", ". @_ 1_ C1 A1 #", "00", 100},
        {"ropes", "o-! y~_ y~~_", ". . y~", "00 10", 200},
        {"boogers pop for nothing", "o-! B3_ B_", ". B2_ ._", "00 10 20", 100},
        {"neighbours are not worn", "o-! / B", ". / B", "00", 100},
        {"ice above a falling booger", "o|!_ / y__ / B_", ". / ._ / ._", "00 01 02", 200},
        {"ice below a falling booger", "g # / B y / o-!__ r", ". # / B . / g_ y", "02 12", 200},
        {"a booger goes before the pieces above are hit", "# y_ / o*! B_ / # g", "# . / . ._ / # .",
         "01 10 11 12", 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        State state = state_from_text(c.board);
        Recorder heard;
        whole_step(state, heard);
        EXPECT_EQ(to_text(state.grid), c.afterwards);
        EXPECT_EQ(cells_text(heard.pops), c.pops);
        EXPECT_EQ(state.game_score, c.score);
    }
}

// The bolts hit the atomic and the four pieces o, g, y and b, passing over the blaster, the
// booger, the item and the bomb. Roped g survives with one rope less, so four pieces score 400. A1
// goes down the columns and the others along the rows. Time is five bolts and a closing pause, 5 *
// 150 + 1500 = 2250 ms, or 3000 ms for A5.
TEST(AtomicSweeps, StrikeThemselvesAndThenEveryOrdinaryPiece) {
    const struct {
        const char* atomic;
        const char* bolts;
        Pause time;
    } cases[] = {
        {"A1!", "11 00 01 10 21", 5 * 150ms + 1500ms},
        {"A2!", "11 00 10 01 21", 5 * 150ms + 1500ms},
        {"A3!", "11 00 10 01 21", 5 * 150ms + 1500ms},
        {"A4!", "11 00 10 01 21", 5 * 150ms + 1500ms},
        {"A5!", "11 00 10 01 21", 5 * 200ms + 2000ms},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.atomic);
        State state = state_from_text(fmt::format("o_ y r- / g~~ {} b / B 1 @", c.atomic));
        Recorder heard;
        EXPECT_EQ(whole_step(state, heard), c.time);
        EXPECT_EQ(cells_text(heard.bolts), c.bolts);
        EXPECT_EQ(to_text(state.grid), ". . . / g~ . r- / B 1 @");
        EXPECT_EQ(state.game_score, 400);
    }
}

// In the first case the swap puts o on the ice, and the bomb takes two oranges and itself for 300.
// The roped orange loses a rope, the blaster is armed, and the booger beside the popped orange is
// worn from B2 to B. Making blasters scores nothing. The last case strikes from 10, where the swap
// ends: four cells of the row, two more of the column and three more on the diagonals make 900.
TEST(Combinations, FollowFromTheTwoPiecesSwapped) {
    const struct {
        const char* what;
        const char* board;  // The first two pieces of the top row are swapped.
        const char* afterwards;
        int score;
        Pause time;
    } cases[] = {
        {"bomb and colour", "@_ o y / o~~ g o / o- B2 B2", ". . . / o~ g y / o-! B2 B", 300, 2s},
        {"colour and bomb", "o @ y o", ". . y .", 300, 2s},
        {"bomb and item", "@ 1 1", "1 . 1", 100, 2s},
        {"two bombs", "@ @ y- / o B g / 1 r~~ b_", ". . . / . B . / 1 r~ y-", 500, 600ms + 2s},
        {"bomb and blaster", "@ ox y / o~ o- o_", "ox . y / ox~ o- ox_", 0, 300ms + 1s},
        {"blaster and bomb", "o* @ o", ". o* o*", 0, 200ms + 1s},
        {"two lines", "o- y- g / b r p / g b+ r", ". . . / b . p / g b+! r", 400, 750ms},
        {"anything bigger", "o- y* g b / b r p g / g b r o", ". . . . / . . . . / g . r g", 900,
         1s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        State state = state_from_text(c.board);
        Listener nobody;
        ASSERT_EQ(make_swap(state, {{0, 0}, {1, 0}}), SwapResult::accepted);
        EXPECT_EQ(whole_step(state, nobody), c.time);
        EXPECT_EQ(to_text(state.grid), c.afterwards);
        EXPECT_EQ(state.game_score, c.score);
    }
}

// The yellow piece is no goal and reports nothing, yet its place in the row still counts. Places
// 0, 1 and 3 at half a unit each give 0, 0.5 and 1.5.
TEST(Combinations, TheBiggestSendsItsGoalPiecesOffTwiceAsClosely) {
    State state = state_from_text("o+ o- y o");
    state.goals = {{PieceType::orange, 9}};
    Recorder heard;
    make_swap(state, {{0, 0}, {1, 0}});
    whole_step(state, heard);
    EXPECT_THAT(heard.speeds, testing::ElementsAre(0, 0.5, 1.5));
}

// Two bolts have fallen when the fire strikes the cell 03. The rest of the sweep must still find
// its targets, and the items and the blaster must come through: 1, r-, 2 and 3 are what remains.
TEST(Sweeps, LoseNoPieceToABoosterThatLandsBetweenTwoBolts) {
    State state = state_from_text("@ @ / 1 r- / o 2 / B g_ / y 3");
    Listener nobody;
    make_swap(state, {{0, 0}, {1, 0}});
    next_step(state, nobody);
    for (int bolt = 0; bolt < 2; ++bolt) continue_sweep(state, nobody);

    apply_fire(state, state.grid[{0, 3}].id, nobody);
    while (state.sweep) continue_sweep(state, nobody);

    EXPECT_EQ(to_text(state.grid), ". . / . . / . r- / . 2 / 1 3");
}

// Both oranges are plain when next_step begins the sweep, and have changed before their bolts
// come. Those bolts must neither pop them nor, with o| as partner, turn them into line blasters.
TEST(Sweeps, PassOverATargetThatHasMeanwhileGotAKind) {
    for (const char* partner : {"@", "o|"}) {
        State state = state_from_text(fmt::format("@ {} o o", partner));
        Listener nobody;
        make_swap(state, {{0, 0}, {1, 0}});
        next_step(state, nobody);

        // The bomb meets a cross that already exists, so it arms it, giving o+!. The star made
        // afterwards is written @ and must still be there at the end.
        convert(state, state.grid[{2, 0}].id, Special::cross, nobody);
        apply_bomb(state, state.grid[{2, 0}].id, nobody);
        convert(state, state.grid[{3, 0}].id, Special::star, nobody);
        while (state.sweep) continue_sweep(state, nobody);

        EXPECT_THAT(to_text(state.grid), testing::EndsWith(" . o+! @")) << partner;
    }
}

}  // namespace
}  // namespace zibbo::rules
