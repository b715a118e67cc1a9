/*
 * Compares a census of what is alive, as text, with the one taken when the same screen was first
 * seen.
 */
#include "soak/leak_watch.h"

#include <sstream>

#include <fmt/core.h>

namespace zibbo::test {

void LeakWatch::compare(WatchedGame& launch, std::string screen) {
    if (launch.game.player.lives < kMostLives) screen += " while a life is due";
    std::ostringstream alive;
    alive << Census::of(launch.stage()) << ", " << launch.world.device.renderer.atlases.size()
          << " atlases";

    // emplace leaves an existing entry alone, so a return is measured against the first visit, not
    // the latest.
    const auto [first, is_new] = first_seen_.emplace(screen, alive.str());
    if (is_new) return;
    launch.world.tally.count("returns to an equal screen");
    if (first->second != alive.str())
        throw Fault(fmt::format("{} had {} and now has {}", screen, first->second, alive.str()));
}

}  // namespace zibbo::test
