/*
 * Plays Monkey with fixed seeds: some runs need only end without an exception, others must between
 * them reach a list of rare situations, and a repeated seed must give the same game.
 */
#include "soak/monkey.h"

#include <gmock/gmock.h>

namespace zibbo::test {
namespace {

class MonkeyWithSeed : public testing::TestWithParam<int> {};

// `zibbo-soak monkey SEED` replays one of these.
TEST_P(MonkeyWithSeed, BreaksNothing) {
    Monkey(GetParam()).play_for(Monkey::kUsualStay);
}

// The range leaves out its end, so the seeds are 1 to 6.
INSTANTIATE_TEST_SUITE_P(, MonkeyWithSeed, testing::Range(1, 7), testing::PrintToStringParamName());

TEST(Monkey, GetsToWhereThingsOverlap) {
    std::vector<std::string> missing{
        "overlap: fire booster in a cascade",
        "overlap: bomb or cannon shot in a cascade",
        "overlap: sword in a cascade",
        "overlap: helper's landing in a cascade",
        "overlap: chocolate in a cascade",
        "board: free swaps",
        "board: offers of moves",
        "device: spells of refused writes",
        "network: faults",
        "logins in a level",
        "screen: level passed",
        "screen: level failed",
        "ways on found by a sensible player",
    };
    // At most twenty seeds, 100 to 119, and fewer once nothing is missing. What one seed has
    // reached is struck off for good, so no single run has to reach everything.
    for (int seed = 100; seed < 120 && !missing.empty(); ++seed) {
        Monkey monkey(seed);
        monkey.play_for(10min);
        std::erase_if(missing, [&](const auto& what) { return monkey.world().tally[what] > 0; });
    }
    EXPECT_THAT(missing, testing::IsEmpty());
}

TEST(Monkey, OneSeedGivesOneGame) {
    Monkey first(7);
    Monkey other(8);
    Monkey again(7);
    // Another seed's game runs between the two equal ones, so anything carried over from game to
    // game could show as a difference.
    for (Monkey* monkey : {&first, &other, &again}) monkey->play_for(5min);

    EXPECT_EQ(first.world().tally.to_text(), again.world().tally.to_text());
    EXPECT_EQ(first.world().device.storage.files, again.world().device.storage.files);
    EXPECT_TRUE(first.world().device.renderer.last_frame ==
                again.world().device.renderer.last_frame);
    // Without this, a game that ignored its seed would pass.
    EXPECT_NE(first.world().tally.to_text(), other.world().tally.to_text());
}

}  // namespace
}  // namespace zibbo::test
