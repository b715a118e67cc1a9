/*
 * Checks the helpers that act on one chosen piece, and what they do when that piece has gone. Each
 * helper is wrapped to take the same three arguments, so that tables and loops can hold them side
 * by side. A target carries both the id of a piece and its cell: most helpers use the id, while
 * the cannon takes the whole target.
 */
#include "board/rules/interventions.h"

#include <gtest/gtest.h>

#include "board/rules/text.h"

namespace zibbo::rules {
namespace {

using Intervention = void (*)(State&, Target, Listener&);

// A lambda without captures converts to a plain function pointer, which lets it share a type with
// apply_cannon.
constexpr Intervention kFire = [](State& s, Target t, Listener& l) { apply_fire(s, t.id, l); };
constexpr Intervention kSword = [](State& s, Target t, Listener& l) { apply_sword(s, t.id, l); };
constexpr Intervention kBomb = [](State& s, Target t, Listener& l) { apply_bomb(s, t.id, l); };
constexpr Intervention kCannon = apply_cannon;
constexpr Intervention kCross = [](State& s, Target t, Listener& l) {
    convert(s, t.id, Special::cross, l);
};
constexpr Intervention kStar = [](State& s, Target t, Listener& l) {
    convert(s, t.id, Special::star, l);
};
constexpr Intervention kCoin = [](State& s, Target t, Listener& l) {
    give_reward(s, t.id, Reward::coin, l);
};
constexpr Intervention kEat = [](State& s, Target t, Listener& l) { remove_chocolate(s, t.id, l); };

// Fire, sword and cannon take one layer, but fire removes a whole B4 and leaves its ice. The bomb
// strips ropes and ice together and queues the blaster below them. Where the target goes, the y
// falls and a red piece fills the top, except after eating chocolate, which leaves the gap.
TEST(Interventions, ActOnTheirPiece) {
    const struct {
        const char* what;
        Intervention act;
        const char* column;  // The lower piece is the target, and refills are red.
        const char* afterwards;
    } cases[] = {
        {"fire on ice", kFire, "y / o~___", "y / o~__"},
        {"fire on a booger", kFire, "y / B4_", "r / y_"},
        {"sword", kSword, "y / o~~_", "y / o~_"},
        {"bomb on layers", kBomb, "y / o-~~___", "y / o-!"},
        {"bomb on a booger", kBomb, "y / B4__", "r / y__"},
        {"bomb on an atomic piece", kBomb, "y / A1", "y / A1"},
        {"cannon on ice", kCannon, "y / o__", "y / o_"},
        {"cannon on a booger", kCannon, "y / B2_", "y / B_"},
        {"cannon on its last layer", kCannon, "y / B_", "r / y_"},
        {"landing", kCross, "y / o~_", "y / o+~_"},
        {"landing with a bomb", kStar, "y / o-~", "y / @~"},
        {"landing on a queued special", kCross, "y / o-!", "y / o-!"},
        {"landing on one with a bomb", kStar, "y / o-!", "y / o-!"},
        {"landing on a colour bomb", kCross, "y / @", "y / @"},
        {"coin", kCoin, "y / o", "y / o$"},
        {"chocolate", kEat, "y / C1", ". / y"},
    };
    for (const auto& c : cases) {
        State state = state_from_text(c.column);
        state.t_set = {PieceType::red};
        Listener nobody;
        c.act(state, state.grid.target({0, 1}), nobody);
        EXPECT_EQ(to_text(state.grid), c.afterwards) << c.what;
        // Removing pieces this way must not earn points.
        EXPECT_EQ(state.game_score, 0) << c.what;
    }
}

// The first fire removes the booger, so y- falls into its cell with both layers of ice. The old id
// then matches no piece, and the helpers that go by it must do nothing. The cannon goes by the
// cell and still takes one layer of ice.
TEST(Interventions, LeaveAloneThePieceThatTookTheirTargetsCell) {
    for (const Intervention act : {kFire, kSword, kBomb, kCannon, kCross, kStar, kCoin, kEat}) {
        // A blaster stands in the upper cell because a bomb that hit it by mistake would queue it,
        // which the text shows.
        State state = state_from_text("y- / B__");
        state.t_set = {PieceType::red};
        const Target booger = state.grid.target({0, 1});
        Listener nobody;
        kFire(state, booger, nobody);

        act(state, booger, nobody);

        EXPECT_EQ(to_text(state.grid), act == kCannon ? "r / y-_" : "r / y-__");
    }
}

}  // namespace
}  // namespace zibbo::rules
