#pragma once

#include <cstdint>

#include "app/player/player_state.h"
#include "board/rules/level_start.h"

namespace zibbo {

/// One attempt at a level as it begins, before anything of it is drawn.
struct BoardSetup {
    rules::State state;
    /// The cell pitch on the stage.
    float spacing = 0;
    rules::Hint starting_hint;
    rules::MoveBudget budget;
    int grid_level = 0;
};

/// Works out the player's moves and makes the first fill; the seed decides every piece of the
/// attempt. Throws `std::runtime_error` for a board that cannot be filled.
BoardSetup check_levels(const BoardDefinition& board, const Progress& player, std::uint64_t seed);

}  // namespace zibbo
