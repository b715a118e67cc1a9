/*
 * Checks the tiles that are bought with coins and turn other pieces into specials. Each test lays
 * a board from text, taps a tile, and follows the payment, the conversions and the tile's own
 * disappearance.
 */
#include <fmt/core.h>

#include "board/board_fixture.h"

namespace zibbo::test {
namespace {

using Chocolate = BoardTest;

TEST_F(Chocolate, EachTileShowsItsPriceAndTurnsThreePiecesIntoItsSpecial) {
    const struct {
        const char* tile;
        int price;
        const char* afterwards;
    } cases[] = {
        {"C1", 30, ". @ y @~ @_"},    {"C2", 10, ". o- y g-~ b-_"}, {"C3", 10, ". o| y g|~ b|_"},
        {"C4", 20, ". o+ y g+~ b+_"}, {"C5", 20, ". ox y gx~ bx_"}, {"C6", 20, ". o* y g*~ b*_"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tile);
        lay(fmt::format("{} o y g~ b_", c.tile), {0, 2, 3});
        player.hover(centre({0, 0}));
        EXPECT_TRUE(player.sees("booster_prompt_blank") && player.reads(std::to_string(c.price)));

        game.player.coins = c.price - 1;
        tap({0, 0});
        EXPECT_EQ(game.player.coins, c.price - 1);
        game.player.coins = c.price;
        tap({0, 0});
        EXPECT_EQ(saved_progress(device).coins, 0);
        EXPECT_EQ(heard("sound_yes"), 1);

        // At sixty steps a second, the first piece turns after 0.5 s, the tile goes 1.5 s later,
        // and its hole is filled after another 0.75 s.
        EXPECT_EQ(steps_until([this] { return grid()[{1, 0}].has_kind(); }), 30);
        EXPECT_FALSE(player.sees("booster_prompt_blank"));
        EXPECT_EQ(steps_until([this] { return !grid().is_full(); }), 90);
        EXPECT_EQ(text(), c.afterwards);
        EXPECT_EQ(steps_until([this] { return grid().is_full(); }), 45);
    }
}

TEST_F(Chocolate, ATileIsSoldOnceAndOnlyWithAPieceToConvert) {
    game.player.coins = 100;
    lay("C2 o- @ 1");
    tap({0, 0});
    EXPECT_EQ(game.player.coins, 100);

    lay("y o / C2 g");
    const rules::PieceId above = id_at({0, 0});
    // The second press comes one second after the first, while the tile is still there, so paying
    // twice would leave 80 coins.
    for (int press = 0; press < 2; ++press) {
        tap({0, 1});
        player.wait(1s);
    }
    player.wait(5s);
    EXPECT_EQ(game.player.coins, 90);
    EXPECT_EQ(id_at({0, 1}), above);
}

TEST_F(Chocolate, ATrailWhosePieceHasGoneConvertsNoOther) {
    // The last three numbers refill columns 2 to 4 as g, b and p, which must stay plain.
    lay("C2 o y o o # @ g", {2, 2, 2, 2, 3, 4});
    tap({0, 0});
    swap({1, 0}, {2, 0});
    player.wait(1.9s);
    EXPECT_EQ(text(), "C2 y g b p # @ g");
}

}  // namespace
}  // namespace zibbo::test
