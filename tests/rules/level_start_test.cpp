/*
 * Checks how an attempt begins: the moves it is given, how layout codes become a first board, and
 * which boards are refused. Small boards come from board_of, while the tutorial and random play
 * tests read the real catalogue through levels. The last test plays each stored board until its
 * moves run out, which ties set-up, swaps, cascades and refills together.
 */
#include "board/rules/level_start.h"

#include <climits>

#include <gmock/gmock.h>

#include "board/rules/cascade.h"
#include "board/rules/runs.h"
#include "board/rules/text.h"
#include "levels/level_master.h"
#include "playtest/source_catalogue.h"
#include "rules/recorder.h"

namespace zibbo::rules {
namespace {

// Built on the first call and then shared, so the catalogue is loaded once for the tests that need
// it.
const LevelMaster& levels() {
    static const LevelMaster master(playtest::source_catalogue());
    return master;
}

// Red is the only colour to draw, so a randomly filled cell has a known result. The two ice values
// differ so that the text shows which one a booger or a rope received.
BoardDefinition board_of(int size, std::vector<int> codes) {
    return {.grid_level = 77,
            .grid_size = size,
            .t_set = {6},
            .booger_ice = 1,
            .rope_ice = 2,
            .starting_pieces_array = std::move(codes)};
}

// The base for 30 moves is 29, or 24 when hard and 16 when hard in world 9. On top come 10 moves
// at level 15, 5 at levels 16 and 30, and none at 31. Level 30 with 3 pity moves thus gives 29 + 5
// + 3 = 37. Pity counts only on the level it was earned for and is held between 0 and 1,000,000,
// so INT_MAX cannot overflow the sum.
TEST(MoveBudget, FollowsLevelWorldAndPity) {
    const struct {
        Attempt attempt;
        int moves, base, pity;
    } cases[] = {
        {{.level = 15}, 39, 29, 0},
        {{.level = 16, .is_hard = true}, 29, 24, 0},
        {{.level = 30, .pity_level = 30, .pity_moves = 3}, 37, 29, 3},
        {{.level = 31, .pity_level = 30, .pity_moves = 3}, 29, 29, 0},
        {{.level = 31, .pity_level = 31, .pity_moves = INT_MAX}, 1'000'029, 29, 1'000'000},
        {{.level = 31, .pity_level = 31, .pity_moves = -99}, 29, 29, 0},
        {{.level = 241, .world = 9, .is_hard = true}, 16, 16, 0},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(move_budget({.num_moves = 30}, c.attempt),
                    testing::FieldsAre(c.moves, c.base, c.pity))
            << "level " << c.attempt.level;
    }
}

// The codes run row by row and match the expected text cell for cell: 53 becomes r___ with three
// layers of ice, and 62 becomes r~~__ with two ropes and the rope ice of 2. The drawn cell, 99,
// becomes red although an item is owed.
TEST(FirstFill, DecodesEveryLayoutCodeAndOwesItemsOnlyToTheRefill) {
    BoardDefinition board =
        board_of(4, {0, 99, 1, 10, 51, 12, 53, 21, 61, 24, 62, 46, 73, 2, 3, 4});
    board.cherry_array = {12};
    board.cherry_threshold_array = {2};
    board.need_cherry_array = {true};

    const State state = set_up_grid(board, 20, Random());

    EXPECT_EQ(to_text(state.grid), "# r o @ / r_ 2 r___ B_ / r~__ B4_ r~~__ C6 / A3 y g b");
    EXPECT_EQ(state.atomic_cell, (Cell{0, 3}));
    EXPECT_THAT(state.goals, testing::SizeIs(1));
    // The 2 from the layout counts for nothing yet, and the last field keeps one owed to the first
    // refill.
    EXPECT_THAT(state.goals[0], testing::FieldsAre(PieceType::item2, 2, 0, true));
}

TEST(FirstFill, ReportsALayoutThatCanNeverBeAccepted) {
    const std::vector<int> layouts[] = {
        {1, 1, 1, 2, 3, 2, 3, 2, 3},     // A preset run.
        {99, 99, 99, 0, 0, 0, 0, 0, 0},  // A run whatever is drawn.
        {1, 2, 3, 0, 0, 0, 0, 0, 0},     // No move.
        {10, 1, 7, 0, 0, 0, 0, 0, 0},    // An unknown code.
    };
    // Set-up has to give up with an error that names the board, 77 from board_of, so that a bad
    // entry can be found in the catalogue.
    for (const auto& layout : layouts) {
        EXPECT_THAT([&] { set_up_grid(board_of(3, layout), 1, Random()); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("board 77")));
    }
}

// Levels 4 and 5 teach combinations, so their hints are the two specials side by side, checked
// again below: a horizontal beside a vertical blaster, and a star beside a diagonal one.
TEST(FirstFill, TheTutorialsPointAtTheMoveThatTheyTeach) {
    const struct {
        int level;
        const char* hinted;
    } cases[] = {
        {1, "22 31 42"}, {2, "11 20 31 41"}, {3, "11 21 30 41 51"}, {4, "32 33"}, {5, "31 32"}};
    for (const auto& c : cases) {
        const BoardDefinition& board = levels().board_for_level(c.level);
        const Grid grid = set_up_grid(board, 1, Random()).grid;
        EXPECT_EQ(cells_text(get_starting_hints(board, grid)), c.hinted);
    }
    const Grid fourth = set_up_grid(levels().board_for_level(4), 1, Random()).grid;
    EXPECT_EQ((fourth[{3, 2}].bonus), Special::horizontal);
    EXPECT_EQ((fourth[{3, 3}].bonus), Special::vertical);
    const Grid fifth = set_up_grid(levels().board_for_level(5), 1, Random()).grid;
    EXPECT_EQ((fifth[{3, 1}].bonus), Special::star);
    EXPECT_EQ((fifth[{3, 2}].bonus), Special::diagonal);
}

TEST(RandomPlay, EveryStoredBoardAlwaysComesToRestFullAndPlayable) {
    for (const BoardDefinition& board : levels().boards()) {
        SCOPED_TRACE(board.grid_level);
        // Both generators are seeded from the level, so a failing board fails again in the same
        // way. The player draws from its own, apart from the one that fills the board.
        Random player(board.grid_level);
        State state = set_up_grid(board, 60, Random(board.grid_level + 1000));
        ASSERT_TRUE(look_for_matches(state.grid).empty());
        while (state.moves_left() > 0) {
            // A swap from this list must be accepted below, and that uses up a move, which brings
            // the loop to its end. The list may not be empty, because a dead board is given a
            // colour bomb before it rests.
            const Swaps swaps = available_swaps(state.grid);
            ASSERT_FALSE(swaps.empty()) << to_text(state.grid);
            ASSERT_TRUE(play_swap(state, player.pick(swaps))) << to_text(state.grid);
            ASSERT_TRUE(state.grid.is_full()) << to_text(state.grid);
        }
    }
}

}  // namespace
}  // namespace zibbo::rules
