/*
 * Starts the whole game on a fake device, and holds the player back until a screen is fully shown.
 */
#include "full_game/full_game.h"

namespace zibbo::test {

FullGame::FullGame(FakeDevice& device, const Settings& settings)
    : startup(settings, device.ports(), baked_assets()), player(startup, device) {}

void FullGame::wait_for(Screen screen) {
    player.wait_until([this, screen] { return is_on(screen) && !game.loading.visible; });
}

}  // namespace zibbo::test
