/*
 * Checks how a board is played: which swaps stand, and how the steps after one follow each other
 * until the board rests. Boards are written as text with rows split by slashes, and cells are
 * named column first. A test builds a State from text, scripts the random draws where refills
 * matter, runs a swap, a step or a whole cascade, and compares the board as text. Where
 * find_and_remove_matches is called by hand, it leaves gaps that add_new_pieces fills.
 */
#include "board/rules/cascade.h"

#include <gmock/gmock.h>

#include "board/rules/text.h"
#include "rules/recorder.h"

namespace zibbo::rules {
namespace {

// Three pairs remain, each found from both sides: 00 with 01, 00 with 10, and 01 with 02. Ice, a
// colour bomb or a drop item does not hold a piece, but a rope does, as on the y at 20.
TEST(Swaps, NeedTwoMovableNeighbours) {
    const Grid grid = state_from_text("o_ @ y~ / 1 B # / g C1 A1").grid;
    std::vector<Cell> partners;
    for (const Cell from : grid.cells()) {
        // The range reaches one column and one row past the 3 by 3 board, so partners off the
        // board must be refused too.
        for (const Cell to : CellRange(4, 4)) {
            if (check_if_swappable(grid, {from, to})) partners.insert(partners.end(), {from, to});
        }
    }
    EXPECT_EQ(cells_text(partners), "00 01 00 10 01 00 01 02 02 01 10 00");
}

// Swapping the first two of "o y o o" lines up three oranges, while "o- y| g o" stands without a
// run because both pieces are blasters. The line of drop items in the last case was there before
// and cannot clear, so it does not make the swap stand.
TEST(Swaps, StandOnlyWithARunACombinationOrTheFreeSwap) {
    using enum SwapResult;
    const struct {
        const char* board;  // The first two pieces are swapped.
        bool is_free;
        SwapResult result;
        const char* afterwards;
    } cases[] = {
        {"o y o o", false, accepted, "y o o o"},       {"o y o o", true, accepted, "y o o o"},
        {"o y g o", false, taken_back, "o y g o"},     {"o- y g o", false, taken_back, "o- y g o"},
        {"o y g o", true, accepted_free, "y o g o"},   {"o- y| g o", true, accepted, "y o g o"},
        {"o y 1 1 1", false, taken_back, "o y 1 1 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.board);
        State state = state_from_text(c.board);
        const Swap swap{{0, 0}, {1, 0}};
        // The count must be exactly 1 or 0, so a swap listed twice fails as well. One that stands
        // only because it is free is not listed.
        EXPECT_EQ(std::ranges::count(available_swaps(state.grid), swap), c.result == accepted);
        EXPECT_EQ(make_swap(state, swap, c.is_free), c.result);
        EXPECT_EQ(to_text(state.grid), c.afterwards);
        // A free swap costs a move like the others; only a swap that is taken back costs none.
        EXPECT_EQ(state.num_moves_used, c.result == taken_back ? 0 : 1);
        EXPECT_EQ(state.is_settled(), c.result == taken_back);
    }
}

// Compares two answers to the same question, trying each swap and asking available_swaps, and then
// checks the hint. On the first board the o at 21 can go right to complete column 3 or down to
// complete row 2. The hint names 30 and 32 as the pair and 21 as the piece that moves between
// them.
TEST(Swaps, StandNotForALineThatCannotClear) {
    const struct {
        const char* what;
        const char* board;
        const char* swaps;  // From and to of each swap that stands.
        const char* hint;
    } cases[] = {
        {"drop items", "1 1 1 o y / g b o p r / y r g o o / b o p y g / p g y r b", "21 31 21 22",
         "30 32 21"},
        {"colour bombs", "@ @ @ o y / g b o p r / y r g o o / b o p y g / p g y r b",
         "00 10 00 01 10 20 10 11 20 30 20 21 21 31 21 22", "00"},
        {"drop items that a swap would line up", "2 2 o 2 / o y g b", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const State start = state_from_text(c.board);
        std::vector<Cell> standing;
        for (const Cell cell : start.grid.cells()) {
            // Looking only right and down meets each pair of neighbours once. Swaps over the edge
            // are dropped by check_if_swappable.
            for (const Swap swap : {Swap{cell, cell + kRight}, Swap{cell, cell + kDown}}) {
                // make_swap changes the board when the swap stands, so each try needs a fresh
                // copy.
                State state = start;
                if (check_if_swappable(state.grid, swap) &&
                    make_swap(state, swap) != SwapResult::taken_back) {
                    standing.insert(standing.end(), {swap.from, swap.to});
                }
            }
        }
        std::vector<Cell> found;
        for (const Swap swap : available_swaps(start.grid)) {
            found.insert(found.end(), {swap.from, swap.to});
        }
        EXPECT_EQ(cells_text(standing), c.swaps);
        EXPECT_EQ(cells_text(found), c.swaps);
        EXPECT_EQ(cells_text(look_for_possibles(start.grid)), c.hint);
    }
}

// Each board is compared before its refill, so a drawn piece shows up one step later: the draw of
// 3 is the b in the second board, the draw of 4 the p in the third. The green run is there from
// the start but goes last.
TEST(Cascade, FiresQueuedSpecialsOneAStepAndBeforeRuns) {
    State state = state_from_text("o|! y|! g g g");
    state.random.script({3, 4});
    Listener nobody;
    for (const char* expected : {". y|! g g g", "b . g g g", "b p . . ."}) {
        next_step(state, nobody);
        EXPECT_EQ(to_text(state.grid), expected);
        add_new_pieces(state, nobody);
    }
}

TEST(Cascade, CollectsOneDropItemAStepAndOwesTheNextWhileMoreAreNeeded) {
    State state = state_from_text("o y g # / 1 2 3 B2");
    state.goals = {{PieceType::item1, 2}, {PieceType::item2, 1}};
    state.random.script({3, 4});
    // Drop items in the bottom row are collected only while this is set, which a refill otherwise
    // does.
    state.is_dropping = true;
    Listener nobody;
    // Step one collects the 1 and drops a second one in its column, because two are needed. Step
    // two collects the 2, whose goal is then met, so a drawn b fills up. Step three collects the 3
    // and also wears the booger beside it from B2 to B.
    for (const char* expected : {"1 y g # / o 2 3 B2", "1 b g # / o y 3 B2", "1 b p # / o y g B"}) {
        EXPECT_EQ(next_step(state, nobody), std::nullopt);
        EXPECT_EQ(to_text(state.grid), expected);
    }
    // The second 1 is on the board but has not reached the bottom row, so it does not count yet.
    EXPECT_EQ(state.goals[0].remaining(), 1);
    EXPECT_TRUE(state.goals[1].is_met());
}

// The colour bomb offers a move, so the board is not dead and no piece is turned into a bomb while
// it comes to rest.
TEST(Cascade, LeavesADropItemThatAFreeSwapBroughtDownUntilARefill) {
    State state = state_from_text("1 y @ / o g b");
    Listener nobody;
    make_swap(state, {{0, 0}, {0, 1}}, true);
    play_to_rest(state, nobody);
    EXPECT_EQ(to_text(state.grid), "o y @ / 1 g b");
}

TEST(Cascade, PlaysASwapThroughItsRefillsToRest) {
    // The swap clears three oranges for 300. The draws 2, 2, 2 make three greens, which clear for
    // another 300, and 1, 3, 1 bring in y, b and y, which rest.
    State state = state_from_text("o y o o");
    state.random.script({2, 2, 2, 1, 3, 1});
    State copy = state;

    // These cells are not neighbours. The next pair are two oranges, whose swap changes nothing.
    EXPECT_FALSE(play_swap(copy, {{0, 0}, {2, 0}}));
    EXPECT_FALSE(play_swap(copy, {{2, 0}, {3, 0}}));
    EXPECT_TRUE(play_swap(copy, {{0, 0}, {1, 0}}));

    EXPECT_EQ(to_text(copy.grid), "y y b y");
    EXPECT_EQ(copy.game_score, 600);
    EXPECT_EQ(copy.num_moves_used, 1);
    EXPECT_EQ(to_text(state.grid), "o y o o");
}

// The blast only takes one rope off its own blaster, yet the run pass must still follow. It shows
// in the first case, where the dead board gets a colour bomb. In the second a move exists, so
// nothing more changes.
TEST(Cascade, LeavesASwapAlsoWhenItEndsWithABlastThatRemovedNothing) {
    const struct {
        const char* board;
        const char* afterwards;
    } cases[] = {
        {"o|!~~ # g b", "o~ # @ b"},
        {"o|!~~ # g b g g", "o~ # g b g g"},
    };
    for (const auto& c : cases) {
        State state = state_from_text(c.board);
        Listener nobody;
        play_to_rest(state, nobody);
        EXPECT_EQ(to_text(state.grid), c.afterwards);
    }
}

// In the first case the run takes the rope, and the blaster falls into the cell that the green run
// emptied. With a second rope it stays, and a new piece fills the cell below it. Refilling before
// the fall would put a purple piece under the freed blaster too.
TEST(Cascade, LetsAPieceCutFreeFallBeforeTheRefill) {
    const struct {
        const char* what;
        const char* board;
        const char* afterwards;  // The new pieces are purple.
    } cases[] = {
        {"a blaster cut free", "r y b / r b y / r-~ y b / g g g",
         "p p p / p y b / p b y / r-! y b"},
        {"one still tied", "r y b / r b y / r-~~ y b / g g g", "p p p / p y b / r-!~ b y / p y b"},
        {"as reported", "g r b p y / y r g b p / p r-~ y g b / b g g g r / y y b y p",
         "g p p p y / y p b p p / p p g b b / b r-! y g r / y y b y p"},
    };
    for (const auto& c : cases) {
        State state = state_from_text(c.board);
        state.t_set = {PieceType::purple};
        Listener nobody;
        find_and_remove_matches(state, nobody);
        add_new_pieces(state, nobody);
        EXPECT_EQ(to_text(state.grid), c.afterwards) << c.what;
    }
}

// Clearing the row gives 300 points and three oranges and takes one layer of ice. Each later case
// misses just one condition: one point, one orange or one layer.
TEST(Goals, NeedTheScoreEverySlotAndNoIce) {
    const struct {
        const char* board;
        int threshold;
        int oranges;
        bool is_met;
    } cases[] = {
        {"o o o_", 300, 3, true},
        {"o o o_", 301, 3, false},
        {"o o o_", 300, 4, false},
        {"o o o__", 300, 3, false},
    };
    for (const auto& c : cases) {
        State state = state_from_text(c.board);
        state.threshold = c.threshold;
        state.goals = {{PieceType::orange, c.oranges}};
        Listener nobody;
        find_and_remove_matches(state, nobody);
        EXPECT_EQ(state.goals_met(), c.is_met) << c.board << ' ' << c.threshold << ' ' << c.oranges;
    }
}

}  // namespace
}  // namespace zibbo::rules
