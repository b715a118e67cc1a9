#pragma once

#include <string_view>

#include "full_game/level_player.h"
#include "support/shell.h"

namespace zibbo::test {

/// The first fill of the level that a player has reached.
BoardSetup setup_for(const Progress& player, std::uint64_t seed = 1);
/// A board written as text, with moves to spare and a score to reach that is out of reach.
BoardSetup setup_from(std::string_view text, float spacing = 100);

/// The play screen alone on the stage of a started game, for the player saved on the device.
class LoneLevel : public LevelPlayer {
public:
    LoneLevel(Shell& shell, const BoardSetup& setup) : LoneLevel(shell, open(shell, setup)) {}

    Handle<Node> screen;

private:
    LoneLevel(Shell& shell, GameScreen8Blasters& opened)
        : LevelPlayer(shell.player, opened), screen(opened) {}

    static GameScreen8Blasters& open(Shell& shell, const BoardSetup& setup);
};

}  // namespace zibbo::test
