#pragma once

#include "board/rules/listener.h"
#include "board/rules/state.h"

/// Steps that send bolts from one piece to many. Each function answers how long the board waits
/// afterwards: for the next bolt while `State::sweep` is set, else for the refill.
namespace zibbo::rules {

/// The atomic piece at `origin` strikes itself and then every ordinary piece.
Pause start_atomic_sweep(State& state, Bolt bolt, Cell origin, Listener& listener);

/// Two colour bombs strike themselves and then every ordinary piece.
Pause start_cookie_cookie(State& state, Cell origin, Cell second, Listener& listener);

/// A colour bomb makes every ordinary piece of the blaster's colour a blaster like it.
Pause start_cookie_bonus(State& state, Cell origin, const Piece& blaster, Listener& listener);

/// Takes the next target, unless it has gone or got a kind in the meantime.
Pause continue_sweep(State& state, Listener& listener);

/// A colour bomb strikes itself and every ordinary piece of one colour at once, and queues the
/// blasters of that colour.
Pause fire_cookie_plain(State& state, Cell origin, PieceType colour, Listener& listener);

/// The time from one bolt of a sweep to the next.
Pause sweep_step(Bolt bolt);

}  // namespace zibbo::rules
