#pragma once

#include "launch/startup.h"
#include "support/shell.h"

namespace zibbo::test {

/// One launch of the whole game on a fake device, with a player who knows the way around.
class FullGame {
public:
    explicit FullGame(FakeDevice& device, const Settings& settings = {});

    Startup startup;
    Game& game = startup.game();
    ScriptedPlayer player;

    bool is_on(Screen screen) const { return game.switches.current() == screen; }
    /// Waits for the screen, and for the loading overlay to lift.
    void wait_for(Screen screen);
};

}  // namespace zibbo::test
