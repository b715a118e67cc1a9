#pragma once

#include "app/basics.h"

namespace zibbo {

struct CoreSlots;

/// Shows one rule of the game on the way into a level: a card that tilts in front of two turning
/// backdrops. It cannot be skipped; after six seconds it removes itself and calls `then`.
class InstructionCard : public Node {
public:
    InstructionCard(Stage& stage, const CoreSlots& core, int level, Action then);
};

}  // namespace zibbo
