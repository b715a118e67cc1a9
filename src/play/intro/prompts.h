#pragma once

#include "app/basics.h"

/// The panels that tell the player what a level asks for. Each slides up from below and waits for
/// its OK; `then` runs once it has slid away again.
namespace zibbo {

class Board;
struct Assets;

void show_goals_prompt(Node& layer, const Assets& assets, const Board& board, Action then);
void show_stats_ice(Node& layer, const Assets& assets, const Board& board, Action then);

}  // namespace zibbo
