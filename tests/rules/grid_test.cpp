/*
 * Checks the parts that the cascade is built from: the text form of a board, falling, refilling,
 * finding runs and finding a move to hint at. Most tests are tables of small boards, each compared
 * through its text or a list of cells. The last test sets the search for hints against the search
 * for swaps on random boards, so a change to one that the other does not share shows up there.
 */
#include <gmock/gmock.h>

#include "board/rules/cascade.h"
#include "board/rules/runs.h"
#include "board/rules/text.h"
#include "rules/recorder.h"

namespace zibbo::rules {
namespace {

using testing::ElementsAre;

// Other tests compare boards as text, so a mark lost in writing would hide faults in them. Refused
// are an empty text, rows of unequal length, an unknown letter, an unknown mark and a row of ten
// cells.
TEST(BoardText, ReadsBackWhatItWritesAndRefusesTheRest) {
    const std::string text = "o-!$^~~___ @ 3 / B B4_ C6 / A2 # ._";
    EXPECT_EQ(to_text(state_from_text(text).grid), text);
    for (const char* wrong : {"", "o y / o", "q", "o?", "o o o o o o o o o o"}) {
        EXPECT_THROW(state_from_text(wrong), std::invalid_argument) << wrong;
    }
}

// Loose pieces fall past fixed or tied ones, which keep their cells. In "closes several gaps" the
// y jumps the B into row 4, and the o then falls to row 2, which the y has left. Cells below the
// given one are not looked at, and if the given cell is occupied nothing moves.
TEST(Gravity, SettlesTheColumnAboveAnEmptiedCell) {
    const struct {
        const char* what;
        const char* column;
        int emptied;
        const char* afterwards;
    } cases[] = {
        {"keeps the order", "o / @ / 1 / . / y", 3, ". / o / @ / 1 / y"},
        {"passes what is fixed", "o / B / # / C1 / A1 / .", 5, ". / B / # / C1 / A1 / o"},
        {"passes ropes", "o / g~ / g~~ / .", 3, ". / g~ / g~~ / o"},
        {"jumps a mixed run whole", "o / g~ / B / .", 3, ". / g~ / B / o"},
        {"closes several gaps", "o / . / y / B / .", 4, ". / . / o / B / y"},
        {"leaves the ice behind", "o_ / .__", 1, "._ / o__"},
        {"leaves lower cells alone", "o / . / y / .", 1, ". / o / y / ."},
        {"never overwrites a piece", "o / y / g", 2, "o / y / g"},
    };
    for (const auto& c : cases) {
        Grid grid = state_from_text(c.column).grid;
        grid.affect_above({0, c.emptied});
        EXPECT_EQ(to_text(grid), c.afterwards) << c.what;
    }
}

// Column 0 gets the owed 2 and then the 4 above it. Item 1 is needed too but not marked as owed,
// so it stays out. Column 1 draws index 1, blue, for its lower gap and index 0, red, for its upper
// one. The stack count starts again at 0 in each column.
TEST(Refill, FillsEachColumnFromTheBottomWithOwedItemsFirst) {
    State state = state_from_text("# . / . B / . . / o y");
    state.goals = {
        {PieceType::item1, 2}, {PieceType::item2, 2, 0, true}, {PieceType::item4, 2, 0, true}};
    state.t_set = {PieceType::red, PieceType::blue};
    state.random.script({1, 0});
    Recorder heard;

    add_new_pieces(state, heard);

    EXPECT_EQ(to_text(state.grid), "# r / 4 B / 2 b / o y");
    EXPECT_THAT(heard.stacks, ElementsAre(0, 1, 0, 1));
    EXPECT_TRUE(state.is_dropping);
}

// Lines of colour bombs or equal drop items are reported as runs here, although a run pass does
// not clear them. Callers that look for something to clear have to leave them out themselves.
TEST(Runs, AreMaximalLinesOfOneLooseType) {
    const struct {
        const char* what;
        const char* board;
        const char* runs;
    } cases[] = {
        {"a long line is one run", "o o o o o", "00-40 "},
        {"two in one line", "o o o y o o o", "00-20 40-60 "},
        {"broken line", "o o y o o", ""},
        {"an L is two, rows first", "o y g / o g y / o o o", "02-22 00-02 "},
        {"ropes, ice and kinds do not matter", "y o~ o_ o+ y", "10-30 "},
        {"bombs and equal items run", "@ @ @ / 2 2 2 / 1 2 3", "00-20 01-21 "},
        {"fixed pieces do not", "B B B / # # # / C2 C2 C2", ""},
    };
    for (const auto& c : cases) {
        std::string found;
        for (const auto& run : look_for_matches(state_from_text(c.board).grid)) {
            // A run is written as its first and last cell. The space after each one is part of the
            // expected text.
            found += fmt::format("{}-{} ", to_text(run[0]), to_text(run[run.length - 1]));
        }
        EXPECT_EQ(found, c.runs) << c.what;
    }
}

// In "o o y o" the pair is 00 and 10, and 30 moves into the gap at 20. The mover and the piece in
// the gap trade places, so neither may be tied. A colour bomb that can be swapped is hinted at
// alone, before any line.
TEST(PossibleMoves, AreHintedAsOriginPartnerAndMover) {
    const struct {
        const char* what;
        const char* board;
        const char* hint;
    } cases[] = {
        {"along the row", "o o y o", "00 10 30"},
        {"down before up", "y o g / o b o / g o y", "01 21 10"},
        {"the origin may be tied", "o g b / y o~ o", "11 21 00"},
        {"the partner may not", "o g b / y o o~", ""},
        {"nor the gap", "o o y~ o", ""},
        {"nor the mover", "o o y o~", ""},
        {"a fixed gap", "o o B o", ""},
        {"a colour bomb comes first", "o o y o @", "40"},
        {"unless it is tied", "o o y o @~", "00 10 30"},
        {"or has no neighbour to swap with", "y~ @ B / g # o", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cells_text(look_for_possibles(state_from_text(c.board).grid)), c.hint) << c.what;
    }
}

// Ropes are left out because the two searches differ there: a hint refuses a tied partner,
// although a rope does not break a run.
TEST(PossibleMoves, AgreeWithTryingEverySwapOnBoardsWithoutRopes) {
    Random random(1);
    int dead_boards = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        State state = state_from_text(". . . . / . . . . / . . . . / . . . .");
        // The outer generator has a fixed seed and hands one to each trial, so the same boards
        // come up in each test run.
        state.random = Random(static_cast<std::uint64_t>(random.below(1 << 30)));
        Listener nobody;
        add_new_pieces(state, nobody);
        // A board that already holds a run is not at rest, so it is no fair case for either
        // search.
        if (!look_for_matches(state.grid).empty()) continue;
        const bool is_dead = available_swaps(state.grid).empty();
        ASSERT_EQ(look_for_possibles(state.grid).empty(), is_dead) << to_text(state.grid);
        dead_boards += is_dead ? 1 : 0;
    }
    // Without enough dead boards the comparison would hardly test the empty answer.
    EXPECT_GT(dead_boards, 100);
}

}  // namespace
}  // namespace zibbo::rules
