#pragma once

#include "app/assets/slots.h"

namespace zibbo {

class Board;

/// All that stays as it is for the whole attempt: the background, the three score panels, and the
/// mats and rim that give the board its outline.
Node& add_backdrop(Node& parent, const GameSlots& slots, const Board& board);

}  // namespace zibbo
