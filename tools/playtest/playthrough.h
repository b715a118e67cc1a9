#pragma once

#include <cstdint>

#include "levels/board_definition.h"

namespace playtest {

/// The bot plays on past a level's budget, up to this many moves.
inline constexpr int kMoveLimit = 400;

/// How one attempt of the bot at a board ended, without boosters or helpers.
struct Playthrough {
    enum class End { passed, stuck, out_of_moves };

    End end = End::out_of_moves;
    int moves = 0;
};

/// One board and one seed always give the same game.
Playthrough play_through(const zibbo::BoardDefinition& board, std::uint64_t seed);

}  // namespace playtest
