/*
 * Covers how touches become moves: drags, pairs of taps, the free swap and a booster waiting for
 * its target. The tests read the result from the grid's text, the count of moves used, the
 * selector and the sounds, since a refused swap must leave the first two as they were.
 */
#include "board/board_fixture.h"

namespace zibbo::test {
namespace {

using Input = BoardTest;
using testing::ElementsAre;

TEST_F(Input, ADragSwapsAlongItsLongerAxisOnceItPassesTwentyUnits) {
    const struct {
        // A drag of exactly 20 does nothing, a tie such as 21 by 21 goes sideways, and a negative
        // y leads up. The @ in the centre makes a swap in every direction valid.
        Vec2 dragged;
        const char* afterwards;
    } cases[] = {
        {{20, -20}, "o y g / b @ p / g r o"},  {{21, 21}, "o y g / b p @ / g r o"},
        {{-21, 5}, "o y g / @ b p / g r o"},   {{20, -21}, "o @ g / b y p / g r o"},
        {{-30, 400}, "o y g / b r p / g @ o"},
    };
    for (const auto& c : cases) {
        lay("o y g / b @ p / g r o");
        player.drag(centre({1, 1}), centre({1, 1}) + c.dragged, 1);
        EXPECT_EQ(text(), c.afterwards);
    }
}

TEST_F(Input, TapsSelectUnselectAndSwap) {
    const struct {
        const char* what;
        std::vector<int> columns;
        int moves;
        const char* selector;
    } cases[] = {
        {"one tap", {1}, 0, "10"},
        {"a neighbour", {1, 0}, 1, ""},
        {"the same piece again unselects it", {1, 1, 0}, 0, "00"},
        {"a distant piece is not selected", {3, 1, 0}, 0, "00"},
        {"a tile that is too dear keeps the selection", {1, 5, 0}, 1, ""},
        {"a tied neighbour", {3, 4}, 0, ""},
        {"a hole takes no touch", {6}, 0, ""},
    };
    for (const auto& c : cases) {
        lay("o y o o g~ C1 #");
        for (const int col : c.columns) tap({col, 0});
        EXPECT_EQ(board->state().num_moves_used, c.moves) << c.what;
        EXPECT_EQ(cells_showing("selector"), c.selector) << c.what;
        EXPECT_EQ(heard("sound_bad_move"), 0) << c.what;
    }
}

TEST_F(Input, ASwapThatMakesNothingIsTakenBackUnseenAtEveryMoveOfTheDrag) {
    lay("o y g");
    EXPECT_CALL(screen, moves_changed).Times(0);
    player.drag(centre({0, 0}), centre({1, 0}), 2);
    player.drag(centre({0, 0}), centre({-1, 0}));

    EXPECT_THAT(device.audio.played, ElementsAre("sound_bad_move", "sound_bad_move"));
    EXPECT_EQ(text(), "o y g");
    EXPECT_TRUE(is_drawn_as_it_is());
}

TEST_F(Input, NoSwapIsTakenUntilTheBoardIsAtRest) {
    lay("o y o o # @ g", {2, 3, 4});
    swap({0, 0}, {1, 0});
    // The swap is tried again at every step, and the count reaches 2 only when it is accepted. By
    // then the first run must be refilled and scored, three pieces at 100 each.
    steps_until([this] {
        swap({5, 0}, {6, 0});
        return board->state().num_moves_used == 2;
    });
    EXPECT_EQ(text(), "y g b p # g @");
    EXPECT_EQ(board->state().game_score, 300);
}

TEST_F(Input, ASelectedPieceThatHasGoneSwapsNothing) {
    lay("o y o o @", {2, 3, 4});
    swap({0, 0}, {1, 0});
    // This piece is part of the run that is about to clear. If the selection stayed with the cell,
    // the tap on the @ beside it would make a second move.
    tap({3, 0});
    steps_to_rest();
    tap({4, 0});
    EXPECT_EQ(board->state().num_moves_used, 1);
}

TEST_F(Input, TheFreeSwapWaitsForASwapThatNeedsIt) {
    lay("o y o o # @ g", {2, 3, 4});
    int uses = 0;
    board->allow_free_swap([&] { ++uses; });
    swap({0, 0}, {1, 0});
    steps_to_rest();
    EXPECT_EQ(uses, 0);

    device.audio.played.clear();
    // The first attempt spends the free swap and stands, making g y of y g; the second has none
    // left and is taken back.
    for (int attempt = 0; attempt < 2; ++attempt) {
        swap({0, 0}, {1, 0});
        steps_to_rest();
    }
    EXPECT_EQ(uses, 1);
    EXPECT_EQ(text(), "g y b p # @ g");
    EXPECT_EQ(board->state().num_moves_used, 2);
    EXPECT_THAT(device.audio.played,
                ElementsAre("sound_hand", "sound_click", "sound_swap", "sound_bad_move"));
}

TEST_F(Input, AnArmedBoosterTakesOneWholeTouchAndNothingElseHappens) {
    lay("C2 o y o o");
    std::vector<rules::PieceId> targets;
    const auto arm = [&] {
        // One call serves one touch, so each touch is armed anew. The drag reports the piece it
        // started on and swaps nothing, and the tile is neither priced nor sold.
        board->await_target([&](rules::Target target) { targets.push_back(target.id); });
    };
    arm();
    player.drag(centre({1, 0}), centre({2, 0}));
    arm();
    player.hover(centre({0, 0}));
    tap({0, 0});

    EXPECT_THAT(targets, ElementsAre(id_at({1, 0}), id_at({0, 0})));
    EXPECT_FALSE(player.sees("selector") || player.sees("booster_prompt_blank"));
    EXPECT_THAT(device.audio.played, testing::IsEmpty());

    swap({1, 0}, {2, 0});
    EXPECT_EQ(board->state().num_moves_used, 1);
}

}  // namespace
}  // namespace zibbo::test
