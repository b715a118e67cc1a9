/*
 * Checks the bot that plays levels by itself, on the catalogue's real boards and on tiny ones
 * written as text. `choose_swap()` gets a state and returns a swap, or nothing if there is none.
 */
#include "playtest/bot.h"

#include <gtest/gtest.h>

#include "board/rules/level_start.h"
#include "board/rules/text.h"
#include "levels/level_master.h"
#include "playtest/playthrough.h"
#include "playtest/source_catalogue.h"

namespace playtest {
namespace {

using namespace zibbo::rules;

TEST(Bot, FinishesEveryBoard) {
    const zibbo::LevelMaster levels(source_catalogue());
    for (const zibbo::BoardDefinition& board : levels.boards()) {
        EXPECT_EQ(play_through(board, 1).end, Playthrough::End::passed)
            << "board " << board.grid_level;
    }
}

TEST(Bot, PrefersTheSwapThatBreaksIce) {
    // Both halves offer a match of three. The reds have no ice, while the last swap lines up three
    // blues on iced cells.
    const State state = state_from_text("r r g r # b_ b_ y_ b");
    EXPECT_EQ(Bot(1).choose_swap(state), (Swap{{7, 0}, {8, 0}}));
}

TEST(Bot, HasNoSwapOnADeadBoard) {
    EXPECT_EQ(Bot(1).choose_swap(state_from_text("r g / b y")), std::nullopt);
}

TEST(Bot, DoesNotForeseeTheRefill) {
    const zibbo::LevelMaster levels(source_catalogue());
    State state = set_up_grid(levels.board_for_level(20), kMoveLimit, Random(1));
    const auto choice = Bot(1).choose_swap(state);
    for (std::uint64_t refill = 2; refill < 10; ++refill) {
        // Only the state's random numbers change, which decide the refill. A new `Bot(1)` each
        // time keeps the bot's own seed the same.
        state.random = Random(refill);
        EXPECT_EQ(Bot(1).choose_swap(state), choice);
    }
}

}  // namespace
}  // namespace playtest
