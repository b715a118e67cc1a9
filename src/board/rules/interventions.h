#pragma once

#include "board/rules/listener.h"
#include "board/rules/state.h"

/// What boosters, helpers, chocolate tiles and thrown pick-ups do to a board. They land at any
/// moment, long after their piece was chosen, so each looks its piece up by id and leaves the board
/// alone when it has gone or is no longer fit. None of them scores or counts for a goal.
namespace zibbo::rules {

/// Gives a plain piece that is not queued a blaster's kind or, with `Special::star`, makes it a
/// colour bomb.
void convert(State& state, PieceId id, Special kind, Listener& listener);

void give_reward(State& state, PieceId id, Reward reward, Listener& listener);

/// Cuts one rope layer.
void apply_sword(State& state, PieceId id, Listener& listener);

/// Removes a booger whole and refills; under any other loose piece breaks one layer of ice.
void apply_fire(State& state, PieceId id, Listener& listener);

/// Removes a booger whole and refills; strips any other loose piece of all its ice and ropes and
/// queues it if it is a blaster.
void apply_bomb(State& state, PieceId id, Listener& listener);

/// Takes one layer off a booger, or off the ice under a loose piece, and refills. When the piece
/// has gone, the shot chips the ice of the cell that it was aimed at.
void apply_cannon(State& state, Target target, Listener& listener);

/// What a chocolate tile turns its targets into.
Special gift_of(PieceType tile);

/// Takes a spent chocolate tile away and answers how long the board waits for the refill.
Pause remove_chocolate(State& state, PieceId id, Listener& listener);

}  // namespace zibbo::rules
