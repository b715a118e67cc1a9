/*
 * Checks the helpers' powers, first charged and used through a whole level, then alone on small
 * boards, and last the drawing of their targets. The power tests build a board, a stand and the
 * power as nodes on one layer, and wait for the power's handle to empty before they read the
 * board. Scripted draws settle both the targets and the refills, so they must be listed in the
 * order in which they are used up. Several tests change the board while a power is under way, to
 * see what it does when its target has gone.
 */
#include <set>

#include "play/helpers/powers.h"
#include "play/helpers/targets.h"
#include "play_fixture.h"

namespace zibbo::test {
namespace {

using rules::Piece;
using rules::Special;

/// Room to score on the left; on the right, ice and ropes enough to outlast the blasts.
constexpr std::string_view kOrchard = R"(
    o y g b p r # o~~___ y~~___
    y g b p r o # y~~___ g~~___
    o b p r o y # g~~___ b~~___
    b o r o y g # b~~___ p~~___
    p r o y g b # p~~___ r~~___
    r o y g b p # r~~___ o~~___
    y g y y r o # o~~___ y~~___
)";

class HelpersTest : public PlayTest {
protected:
    int layers(auto of_cell) const {
        int sum = 0;
        for (const Cell cell : grid().cells()) sum += of_cell(cell);
        return sum;
    }
    int ice() const {
        return layers([this](Cell cell) { return grid().ice(cell); });
    }
    int ropes() const {
        return layers([this](Cell cell) { return grid()[cell].rope_type; });
    }
    int specials(Special kind) const {
        return count([kind](const Piece& piece) { return piece.bonus == kind; });
    }
    /// The width of each bar that still shows, in the order of the slots.
    std::vector<float> bars() const {
        std::vector<float> widths;
        for (const Image* bar : player.visible("life_bar_green")) widths.push_back(bar->size().x);
        return widths;
    }
};

TEST_F(HelpersTest, EachOfTheNineIsChargedByPlayAndUsesItsOwnPower) {
    // Returns a counter for one kind of special, so the table below can hold nine functions of the
    // same form.
    const auto of_kind = [this](Special kind) { return [this, kind] { return specials(kind); }; };
    // In the order of the helpers. Ice and ropes are negated because those powers take layers
    // away: from 42 to 39 then counts as a gain of 3, like three new specials.
    const std::function<int()> gains[] = {
        of_kind(Special::horizontal),
        [this] { return -ice(); },
        [this] { return -ropes(); },
        of_kind(Special::vertical),
        of_kind(Special::cross),
        of_kind(Special::diagonal),
        of_kind(Special::center_bomb),
        of_kind(Special::star),
        [this] { return count(&Piece::is_blaster); },
    };
    for (int index = 0; index < kWorldCount; ++index) {
        const std::string zibbo = "zibbo" + std::to_string(index + 1);
        SCOPED_TRACE(zibbo);
        begin({.level = kFreeZibboLevels.at(index)}, setup_from(kOrchard));
        level->charge_a_helper();
        // Counted only after charging, because the moves that charge the helper change the board
        // too.
        const int before = gains[index]();
        player.tap("btn_activate");
        EXPECT_FALSE(player.sees(zibbo + "_stand") || player.sees("btn_activate"));

        player.wait(9s);
        EXPECT_EQ(gains[index]() - before, 3);
        EXPECT_TRUE(player.sees(zibbo + "_stand") && player.sees("green_check"));
        EXPECT_EQ(game.player.coins, kStartCoins);
    }
}

TEST_F(HelpersTest, OnlyTheLastFreedChargesAndOnlyOnceTheIntroIsOver) {
    using testing::FloatEq;
    const struct {
        int level;
        bool intro_over;
        std::array<float, 3> bars;
    } cases[] = {
        {13, true, {10, 10, 10}},
        {15, true, {11.5f, 10, 10}},
        {50, true, {10, 11.5f, 10}},
        {50, false, {10, 10, 10}},
    };
    for (const auto& c : cases) {
        open({.level = c.level}, setup_from(kFruit));
        if (c.intro_over) level->dismiss_intro();
        level->swap(kMove);
        player.wait_until([this] { return level->state().game_score > 0; });
        std::vector<float> widths = bars();
        // Pads a missing bar with 0, which cannot match, as the least width expected is 10.
        widths.resize(3);
        EXPECT_THAT(widths, testing::Pointwise(FloatEq(), c.bars)) << c.level;
    }
}

/// A power on a bare board, without the long way of charging it.
class PowerTest : public PlayTest {
protected:
    static constexpr int kJumper = 0;
    static constexpr int kGunner = 1;
    static constexpr int kCutter = 2;

    // Clears away the previous board first, so one test can run through several cases. The board
    // goes in before the power, which works on it.
    void activate(int index, std::string_view text,
                  std::initializer_list<std::uint8_t> draws = {}) {
        game.assets.game.load_now();
        layer.remove_children();
        BoardSetup setup = setup_from(text);
        setup.state.random.script(draws);
        board = layer.add<Board>(game, setup, nobody);
        stand = layer.add();
        auto& wave = layer.add<Clip>(game.assets.game.zibbo_game_wave.at(index));
        power = layer.add<HelperPower>(game.assets, *board, Helper{index, *stand, wave});
    }
    void swap(Cell from, Cell to) {
        for (const Cell cell : {from, to}) player.tap(board->geometry().centre_of(cell));
    }
    std::string outcome() {
        // The handle turns empty when the power has ended and removed itself; until then the board
        // may still change.
        player.wait_until([this] { return !power; });
        EXPECT_TRUE(stand->visible);
        return rules::to_text(board->state().grid);
    }

    BoardListener nobody;
    Node& layer = game.mother_sprite.add();
    Handle<Board> board;
    Handle<Node> stand;
    Handle<Node> power;
};

TEST_F(PowerTest, MakesDoWithWhatTheBoardHas) {
    // `@` is a colour bomb and `-` a piece that clears a line. The jumper passes over pieces that
    // are already special. The gunner marks three pieces where there is no ice, and otherwise
    // takes one layer or one hit from each target. With only two roped pieces the cutter makes
    // three colour bombs and leaves the ropes on.
    const struct {
        int helper;
        std::string_view board;
        std::string_view afterwards;
    } cases[] = {
        {kJumper, "@ o B", "@ o- B"},           {kJumper, "@ o| B", "@ o| B"},
        {kGunner, "@ o y g b", "@ o- y- g- b"}, {kGunner, "@ o__ B2_ y", "@ o_ B_ y"},
        {kCutter, "o~ y~ g b", "@~ @~ @ b"},    {kCutter, "@ o~ y~~ g~ b", "@ o y~ g b"},
    };
    for (const auto& c : cases) {
        activate(c.helper, c.board);
        EXPECT_EQ(outcome(), c.afterwards);
    }
}

TEST_F(PowerTest, ALandingFollowsItsPieceAndTouchesNoOtherWhenThatHasGone) {
    // The targets are the first three pieces; the refills follow.
    activate(kJumper, "o b o o" + kSpareMove, {0, 0, 0, 1, 2, 4});
    // Swapped while the jumps are still to land, this clears both orange targets and moves the `b`
    // one cell to the left. Only `b` gets its mark, in its new place, though all three jumps are
    // heard.
    swap({0, 0}, {1, 0});
    EXPECT_EQ(outcome(), "b- y g p" + kSpareMove);
    EXPECT_EQ(heard("jump"), 3);
}

TEST_F(PowerTest, ALandingLeavesAPieceThatHasBecomeAColourBomb) {
    activate(kJumper, "@ o B");
    // Changes the only target before the landing, which must then leave it a plain colour bomb and
    // not make it a blaster as well.
    board->convert(board->state().grid[{1, 0}].id, Special::star);
    EXPECT_EQ(outcome(), "@ @ B");
    EXPECT_TRUE(board->state().grid.select(&Piece::is_blaster).empty());
}

TEST_F(PowerTest, AShotWhosePieceHasGoneStillChipsTheIceThatItWasAimedAt) {
    activate(kGunner, "o b o___ o" + kSpareMove, {0, 1, 2, 4});
    player.wait(3s);
    // The run takes one of the three layers and the late shot another, so one is left. The first
    // draw picks the target; 1, 2 and 4 are the refills y, g and p.
    swap({0, 0}, {1, 0});
    EXPECT_EQ(outcome(), "b y g_ p" + kSpareMove);
}

TEST(HelperTargets, ComeFromTheThirdsOfThePool) {
    const struct {
        int pool;
        std::array<std::pair<int, int>, 3> ranges;
    } cases[] = {
        {1, {{{0, 0}, {0, 0}, {0, 0}}}},
        {3, {{{0, 0}, {0, 0}, {1, 1}}}},
        {6, {{{0, 0}, {1, 2}, {3, 4}}}},
        {81, {{{0, 25}, {26, 52}, {53, 79}}}},
    };
    rules::Random random(1);
    for (const auto& c : cases) {
        rules::Targets pool;
        for (int i = 0; i < c.pool; ++i) pool.push_back({.cell = {i, 0}});
        std::array<std::set<int>, 3> drawn;
        // The seed is fixed, so the result repeats, and 500 rounds are enough to reach both ends
        // of a range of 27.
        for (int round = 0; round < 500; ++round) {
            const rules::Targets targets = draw_from_thirds(pool, random);
            for (int i = 0; i < 3; ++i) drawn.at(i).insert(targets[i].cell.col);
        }
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(std::pair(*drawn.at(i).begin(), *drawn.at(i).rbegin()), c.ranges.at(i));
    }
}

}  // namespace
}  // namespace zibbo::test
