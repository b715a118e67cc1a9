#pragma once

#include "app/basics.h"
#include "board/rules/listener.h"

namespace zibbo {

class Board;
struct Assets;

/// Throws coins or hearts from the middle of the stage, each onto another plain piece, as far as
/// there are such pieces. One whose piece has gone by the time it lands is lost.
void throw_pick_ups(Node& layer, const Assets& assets, Board& board, rules::Reward reward,
                    int count);

}  // namespace zibbo
