/*
 * Plays long stretches of the game through Campaign, then reads the world's tally and saved record
 * to see that they led where they should.
 */
#include "soak/campaign.h"

#include <gtest/gtest.h>

namespace zibbo::test {
namespace {

TEST(Campaign, LeadsFromAFirstLaunchThroughEveryScreenToTheFirstZibbo) {
    World world(1);
    Campaign campaign(world, 1);
    campaign.play_to(2);
    campaign.lose_every_life();
    // One more than the first of these levels, so that the level itself has to be passed.
    campaign.play_to(kFreeZibboLevels.front() + 1);

    for (const char* what :
         {"screen: title", "screen: story", "screen: level passed", "screen: level failed",
          "player: lives waited for", "player: videos watched", "map: cages opened",
          "returns to an equal screen"})
        EXPECT_GT(world.tally[what], 0) << what;
}

TEST(Campaign, LeadsBeyondTheLastLevelWithBoughtLives) {
    World world(2);
    // The coins are there to buy lives once the single one is lost, instead of waiting for them.
    save_progress(world.device, {.level = kLastLevel - 1, .lives = 1, .coins = 5000});
    Campaign campaign(world, 2);
    campaign.lose_every_life();
    campaign.play_to(kLastLevel + 1);

    EXPECT_EQ(saved_progress(world.device).level, kLastLevel + 1);
    EXPECT_EQ(world.tally["player: lives bought"], 1);
}

}  // namespace
}  // namespace zibbo::test
