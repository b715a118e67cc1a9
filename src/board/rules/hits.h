#pragma once

#include "board/rules/listener.h"
#include "board/rules/state.h"

/// The small effects from which every step is put together. Gravity moves pieces while a step
/// runs, so these functions take a piece apart from `stood`, its cell when the step began: that is
/// where ice breaks, boogers are worn down and the listener is told to look.
namespace zibbo::rules {

inline constexpr int kPointsPerHit = 100;

/// Breaks one layer, if there is one. The caller knows whether a fixed piece shields it.
void check_and_remove_ice(State& state, Cell cell, Listener& listener);

/// Cuts one layer, if there is one, and answers whether the piece is free now.
bool check_and_remove_ropes(Piece& piece, Cell stood, Listener& listener);

/// A booger in `cell` loses a layer; with its last it leaves and the column settles.
void check_and_remove_boogers(State& state, Cell cell, Cell hit_from, Listener& listener);

/// Wears down the boogers around a cleared cell, then sets off an uncovered atomic piece.
void remove_adjacent(State& state, Cell stood, Listener& listener);

/// What every hit on a piece earns, whether it goes or stays: a layer of its ice, a count for its
/// colour's goal, and the heart and coin that it carries.
void collect(State& state, const Piece& piece, Cell stood, float speed, Listener& listener);

void add_score(State& state, Cell stood, int points, Listener& listener);

/// Queues the piece if it is a blaster that is not queued yet.
void activate_blasters(State& state, Piece& piece, Listener& listener);

void add_the_bonus_arrow(Piece& piece, Special kind, Listener& listener);
void turn_into_colour_bomb(Piece& piece, Listener& listener);
Special random_blaster(Random& random);

/// Empties the cell and leaves the column as it is.
void destroy_piece(State& state, Cell cell, Listener& listener);
/// Empties the cell and lets the column settle.
void remove_piece(State& state, Cell cell, Listener& listener);

}  // namespace zibbo::rules
