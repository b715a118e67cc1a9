/*
 * Damages a game in one way at a time and checks that the damage is reported, then checks how a
 * soak totals its runs. Each case builds a fresh world and game, lets it run for 20 seconds,
 * inspects it while it is still sound and only then sabotages it.
 */
#include <gmock/gmock.h>

#include "soak/leak_watch.h"
#include "soak/soak.h"

namespace zibbo::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Referee, NoticesSabotage) {
    const std::pair<void (*)(Game&), const char*> cases[] = {
        {[](Game& game) { game.economy.charge_coins(kStartCoins + 1); }, "coins are negative"},
        {[](Game& game) { ++game.player.coins; }, "record does not match"},
        {[](Game& game) { game.record.progress.coins = ++game.player.coins; }, "does not hold"},
        {[](Game& game) { game.assets.home.free(); }, "after it was freed"},
        {[](Game& game) { game.mother_sprite.add(); }, "the title had"},
        {[](Game& game) { game.top_bar.every(1s, [] {}); }, "the title had"},
        {[](Game& game) { game.assets.map.load_now(); }, "the title had"},
    };
    for (const auto& [sabotage, verdict] : cases) {
        World world(1);
        WatchedGame launch(world, {});
        LeakWatch leaks;
        const auto inspect = [&] {
            launch.player.step();
            launch.look();
            leaks.compare(launch, "the title");
        };
        launch.player.wait(20s);
        // Undisturbed inspections have to pass first, so that the fault expected below can only
        // come from the sabotage.
        inspect();
        inspect();
        sabotage(launch.game);
        EXPECT_THAT(inspect, ThrowsMessage<Fault>(HasSubstr(verdict)));
    }
}

TEST(Soak, AddsUpTheRunsThatPassAndCountsThoseThatFail) {
    const SoakResult result = soak({{"echo", "2 swaps"},
                                    {"sh", "-c", "echo 100 swaps; kill -KILL $$"},
                                    {"printf", "a warning\\n3 swaps\\n"}},
                                   2);
    // The killed run printed 100 swaps before it died, but a failed run adds nothing, so the total
    // is 2 + 3.
    EXPECT_EQ(result.tally["swaps"], 5);
    EXPECT_EQ(result.failures, 1);
}

}  // namespace
}  // namespace zibbo::test
