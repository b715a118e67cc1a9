#pragma once

#include "board/rules/listener.h"
#include "board/rules/state.h"

namespace zibbo::rules {

/// Hits the whole pattern around `centre` at once, in the colour of the piece standing there.
/// Ordinary pieces are cleared, boogers lose a layer, blasters join the special queue, and
/// everything else is passed over.
Pause fire_blast(State& state, Blast blast, Cell centre, Listener& listener);

}  // namespace zibbo::rules
