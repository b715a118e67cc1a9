/*
 * Plays random games on the real boards, in two ways. One test plays each level to its last move
 * and compares the board at rest with the rules run on a copy of its state. The other throws
 * effects, taps and swaps at a moving board, then checks that it settles and that its removal
 * leaves the stage as it was. Both draw from a seeded source, so a failure can be repeated.
 */
#include <set>

#include "board/board_fixture.h"
#include "board/rules/cascade.h"
#include "engine/assets/archive.h"
#include "levels/level_master.h"

namespace zibbo::test {
namespace {

const LevelMaster& levels() {
    static const LevelMaster master(baked_assets().read(LevelMaster::kAssetName));
    return master;
}

/// The first level played on each board.
std::vector<int> one_level_per_board() {
    std::vector<int> chosen;
    std::set<int> boards;
    for (int level = 1; level <= kLastLevel; ++level) {
        // Insertion reports whether the board is new, so a level whose board an earlier level has
        // used is left out.
        if (boards.insert(levels().board_for_level(level).grid_level).second)
            chosen.push_back(level);
    }
    return chosen;
}

/// The boards are dealt out to a few tests, which can run side by side.
class RandomPlay : public BoardTest, public testing::WithParamInterface<int> {
public:
    static constexpr int kShares = 5;

protected:
    void for_each_board(const std::function<void()>& play) {
        const std::vector<int> all = one_level_per_board();
        // Share 2 plays entries 2, 7, 12 and so on, so the shares never overlap. A failed
        // assertion in `play` only leaves that function, so the loop has to look for failures
        // itself.
        for (std::size_t i = GetParam(); i < all.size() && !HasFailure(); i += kShares) {
            SCOPED_TRACE(testing::Message() << "level " << all[i] << ", seed " << seed_);
            random = rules::Random(seed_ + all[i]);
            lay(check_levels(levels().board_for_level(all[i]), {.level = all[i]}, seed_ - all[i]));
            play();
        }
    }

    void swipe(rules::Swap move) { player.drag(centre(move.from), centre(move.to), 2); }

    /// Does one of the things that can land on a board at any moment.
    void meddle() {
        const Cell cell{random.below(grid().cols()), random.below(grid().rows())};
        const rules::Target target = grid().target(cell);
        const rules::Special kind = rules::nth_from(rules::Special::horizontal, random.below(6));
        const rules::Swaps swaps = rules::available_swaps(grid());
        // The deeds run up to 0.99 s later, when these locals are gone, so they capture copies. By
        // then the target's piece may have gone too, which the board must bear.
        const std::function<void()> deeds[] = {
            [=, this] { board->convert(target.id, kind); },
            [=, this] { board->convert(target.id, rules::Special::star); },
            [=, this] { board->apply_fire(target.id); },
            [=, this] { board->apply_sword(target.id); },
            [=, this] { board->apply_bomb(target.id); },
            [=, this] { board->apply_cannon(target); },
        };
        board->after(random.below(100) * 0.01s, deeds[random.below(std::size(deeds))]);

        const rules::Targets tiles = grid().select(&rules::Piece::is_chocolate);
        // While there are tiles, one tap in eight goes to one of them, as a random cell would
        // seldom hit any.
        tap(tiles.empty() || random.below(8) > 0 ? cell : random.pick(tiles).cell);
        if (!swaps.empty()) swipe(random.pick(swaps));
    }

    // Seeded afresh for every board, so one board's game does not depend on those played before
    // it.
    rules::Random random;

private:
    // With --gtest_shuffle --gtest_repeat=N, every round plays other games.
    const std::uint64_t seed_ =
        GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() * 1000 : 1000;
};

TEST_P(RandomPlay, EverySwapComesToRestAsTheRulesAloneWouldPlayIt) {
    for_each_board([this] {
        while (board->state().moves_left() > 0) {
            const rules::Swaps swaps = rules::available_swaps(grid());
            ASSERT_FALSE(swaps.empty()) << text();
            const rules::Swap move = random.pick(swaps);
            // Copied before the swipe, so the rules and the board play the same move from the same
            // state.
            rules::State foreseen = board->state();
            rules::play_swap(foreseen, move);

            swipe(move);
            steps_to_rest();

            ASSERT_TRUE(is_drawn_as_it_is());
            ASSERT_EQ(text(), rules::to_text(foreseen.grid));
            ASSERT_EQ(board->state().game_score, foreseen.game_score);
            ASSERT_EQ(board->state().num_moves_used, foreseen.num_moves_used);
        }
    });
}

TEST_P(RandomPlay, WhateverLandsMeanwhileTheBoardComesToRestAndGoesWithoutATrace) {
    game.player.coins = 1'000'000;
    player.wait(3s);
    // Counted while no board is laid, as the measure of what may remain after each removal.
    const Census bare = Census::of(shell.stage());
    for_each_board([&] {
        for (int round = 0; round < 3; ++round) {
            for (int deed = 0; deed < 25; ++deed) {
                meddle();
                player.wait(random.below(60) * 0.01s);
            }
            player.wait(2.1s);  // The last chocolate tile has gone.
            steps_to_rest();
            // A dead board gets its colour bomb in a step of its own, so one more is taken before
            // asking for available swaps.
            player.step();
            ASSERT_TRUE(is_drawn_as_it_is());
            ASSERT_FALSE(rules::available_swaps(grid()).empty()) << text();
        }
        meddle();
        // At most 1.49 s, so the board may be removed with falls, sold tiles or delayed deeds
        // still pending.
        player.wait(random.below(150) * 0.01s);
        board->remove();
        player.step();
        ASSERT_EQ(Census::of(shell.stage()), bare);
    });
}

// The range leaves out its end, giving shares 0 to 4.
INSTANTIATE_TEST_SUITE_P(EveryPlayedBoard, RandomPlay, testing::Range(0, RandomPlay::kShares));

}  // namespace
}  // namespace zibbo::test
