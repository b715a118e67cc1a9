#pragma once

#include "soak/chronicle.h"
#include "soak/network.h"
#include "soak/referee.h"
#include "support/shell.h"

namespace zibbo::test {

/// All that outlasts a launch.
struct World {
    explicit World(std::uint64_t seed) : network(seed, tally) {}

    Tally tally;
    FakeDevice device;
    Network network;
};

/// One launch of the whole game, with a referee and a chronicler looking at every step. A Fault
/// comes out of whichever call of the player made that step.
class WatchedGame final : public engine::Program {
public:
    /// The settings' server is replaced by the world's.
    WatchedGame(World& around, Settings settings);
    ~WatchedGame() override { world.network.hang_up(); }

    Stage& stage() override { return startup.stage(); }
    void step() override;
    void handle_activate() override { startup.handle_activate(); }
    void handle_deactivate() override { startup.handle_deactivate(); }

    /// Draws a frame, and has it checked.
    void look();
    bool is_on(Screen screen) const { return game.switches.current() == screen; }
    /// Null unless a level is on the stage.
    const Board* board() const;
    /// What a player would see, for the report of a fault.
    std::string describe() const;

    World& world;
    Startup startup;
    Game& game = startup.game();
    ScriptedPlayer player{*this, world.device};

private:
    Referee referee_{startup, world.device};
    Chronicle chronicle_{startup, world.device.audio, world.tally};
};

}  // namespace zibbo::test
