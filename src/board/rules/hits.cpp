/*
 * Applies hits to single pieces and cells, changing the state first and telling the listener right
 * after. Boogers and atomic pieces are worn down or set off through their neighbours:
 * `remove_adjacent` visits the four sides of a cleared cell. Pieces that must fire later are
 * marked and put in `activated_array` by `enqueue`. Removal comes in two strengths,
 * `destroy_piece` without gravity and `remove_piece` with it.
 */
#include "board/rules/hits.h"

#include <utility>

namespace zibbo::rules {
namespace {

// `temp_activated` is set along with `activated` and is not cleared here, so it can outlast the
// wait in the queue.
void enqueue(State& state, Piece& piece, Listener& listener) {
    piece.activated = true;
    piece.temp_activated = true;
    state.activated_array.push_back(piece.id);
    listener.piece_changed(piece);
}

// One loose neighbour is enough, even a tied one, and the first found in `kSides` order is
// reported. `atomic_cell` is reset before queueing, so later calls return at once and the piece is
// not queued twice.
void trigger_atomic(State& state, Listener& listener) {
    if (!state.atomic_cell) return;
    const Cell cell = *state.atomic_cell;
    for (const Cell side : kSides) {
        if (!state.grid.peek(cell + side).is_loose()) continue;
        state.atomic_cell.reset();
        listener.atomic_uncovered(side);
        enqueue(state, state.grid[cell], listener);
        return;
    }
}

void check_fruit(State& state, const Piece& piece, Cell stood, float speed, Listener& listener) {
    for (int slot = 0; slot < state.goals.size(); ++slot) {
        if (state.goals[slot].type != piece.type) continue;
        ++state.goals[slot].total;
        listener.colour_collected(slot, stood, speed);
    }
}

// The flags stay set: a piece that survives its hit pays again at the next.
void check_win_lives_and_coins(State& state, const Piece& piece, Cell stood, Listener& listener) {
    if (piece.life) {
        ++state.won_lives;
        listener.reward_collected(Reward::heart, stood);
    }
    if (piece.coin) {
        ++state.won_coins;
        listener.reward_collected(Reward::coin, stood);
    }
}

}  // namespace

void check_and_remove_ice(State& state, Cell cell, Listener& listener) {
    const int layers = state.grid.ice(cell);
    if (layers == 0) return;
    state.grid.set_ice(cell, layers - 1);
    listener.ice_broken(cell, layers - 1);
}

// With two layers the first cut leaves one and answers false, and the second answers true. A piece
// without ropes answers true and reports no cut.
bool check_and_remove_ropes(Piece& piece, Cell stood, Listener& listener) {
    if (piece.is_tied()) {
        --piece.rope_type;
        listener.rope_cut(stood, piece.rope_type);
    }
    return !piece.is_tied();
}

void check_and_remove_boogers(State& state, Cell cell, Cell hit_from, Listener& listener) {
    // `peek` matters here because `remove_adjacent` also passes cells beyond the edge of the
    // board.
    if (!state.grid.peek(cell).is_booger()) return;
    listener.booger_hit(hit_from);
    Piece& booger = state.grid[cell];
    if (booger.type == PieceType::booger1) {
        remove_piece(state, cell, listener);
    } else {
        // The layers are the type itself: `booger3` becomes `booger2` and keeps its id.
        booger.type = nth_from(booger.type, -1);
        listener.piece_changed(booger);
    }
}

// Boogers are fixed, so the settling after one is removed does not shift those still to be
// visited. The atomic check comes last because a removed booger may let a loose piece sink in
// beside the atomic piece.
void remove_adjacent(State& state, Cell stood, Listener& listener) {
    for (const Cell side : kSides) check_and_remove_boogers(state, stood + side, stood, listener);
    trigger_atomic(state, listener);
}

void collect(State& state, const Piece& piece, Cell stood, float speed, Listener& listener) {
    if (!piece.is_fixed()) check_and_remove_ice(state, stood, listener);
    check_fruit(state, piece, stood, speed, listener);
    check_win_lives_and_coins(state, piece, stood, listener);
}

void add_score(State& state, Cell stood, int points, Listener& listener) {
    state.game_score += points;
    listener.scored(stood, points);
}

void activate_blasters(State& state, Piece& piece, Listener& listener) {
    if (piece.is_blaster() && !piece.activated) enqueue(state, piece, listener);
}

void add_the_bonus_arrow(Piece& piece, Special kind, Listener& listener) {
    assert(piece.is_plain() && !piece.activated);
    piece.bonus = kind;
    listener.piece_changed(piece);
}

void turn_into_colour_bomb(Piece& piece, Listener& listener) {
    assert(piece.is_loose() && !piece.activated);
    piece.type = PieceType::colour_bomb;
    piece.bonus = Special::star;
    listener.piece_changed(piece);
}

Special random_blaster(Random& random) {
    constexpr int kKinds = index_from(Special::horizontal, Special::center_bomb) + 1;
    return nth_from(Special::horizontal, random.below(kKinds));
}

void destroy_piece(State& state, Cell cell, Listener& listener) {
    // The cell is already empty when the listener hears of the removal, so it gets the id and can
    // no longer find the piece.
    listener.piece_removed(std::exchange(state.grid[cell], Piece{}).id);
}

void remove_piece(State& state, Cell cell, Listener& listener) {
    destroy_piece(state, cell, listener);
    state.grid.affect_above(cell);
}

}  // namespace zibbo::rules
