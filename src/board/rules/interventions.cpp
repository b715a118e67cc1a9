/*
 * Applies effects that arrive from outside the cascade. Each function given an id first searches
 * the grid for it, then works on the cell where the piece stands now. Effects that can empty a
 * cell by removing a booger call `add_new_pieces` themselves, while blasters are merely queued and
 * fire in a later step.
 */
#include "board/rules/interventions.h"

#include "board/rules/cascade.h"
#include "board/rules/hits.h"

namespace zibbo::rules {
namespace {

constexpr Pause kPauseAfterChocolate{750};

void chip_ice(State& state, Cell cell, Listener& listener) {
    if (!state.grid[cell].is_fixed()) check_and_remove_ice(state, cell, listener);
}

void remove_whole_booger(State& state, Cell cell, Listener& listener) {
    listener.booger_hit(cell);
    remove_piece(state, cell, listener);
    add_new_pieces(state, listener);
}

}  // namespace

void convert(State& state, PieceId id, Special kind, Listener& listener) {
    assert(kind != Special::none && kind <= Special::star);
    const auto cell = state.grid.find(id);
    if (!cell) return;
    Piece& piece = state.grid[*cell];
    // The guard matches the asserts in the two helpers below. A blaster that is not queued still
    // counts as plain, so its kind can be replaced.
    if (!piece.is_plain() || piece.activated) return;
    if (kind == Special::star) {
        turn_into_colour_bomb(piece, listener);
    } else {
        add_the_bonus_arrow(piece, kind, listener);
    }
}

void give_reward(State& state, PieceId id, Reward reward, Listener& listener) {
    const auto cell = state.grid.find(id);
    if (!cell) return;
    Piece& piece = state.grid[*cell];
    (reward == Reward::coin ? piece.coin : piece.life) = true;
    listener.piece_changed(piece);
}

void apply_sword(State& state, PieceId id, Listener& listener) {
    if (const auto cell = state.grid.find(id)) {
        check_and_remove_ropes(state.grid[*cell], *cell, listener);
    }
}

void apply_fire(State& state, PieceId id, Listener& listener) {
    const auto cell = state.grid.find(id);
    if (!cell) return;
    if (state.grid[*cell].is_booger()) {
        remove_whole_booger(state, *cell, listener);
    } else {
        chip_ice(state, *cell, listener);
    }
}

void apply_bomb(State& state, PieceId id, Listener& listener) {
    const auto cell = state.grid.find(id);
    if (!cell) return;
    Piece& piece = state.grid[*cell];
    if (piece.is_booger()) {
        remove_whole_booger(state, *cell, listener);
    } else if (piece.is_loose()) {
        while (state.grid.ice(*cell) > 0) check_and_remove_ice(state, *cell, listener);
        while (piece.is_tied()) check_and_remove_ropes(piece, *cell, listener);
        // Comes after the stripping, so a blaster enters the queue without ropes. A colour bomb or
        // drop item is stripped but not queued.
        activate_blasters(state, piece, listener);
    }
}

void apply_cannon(State& state, Target target, Listener& listener) {
    const auto cell = state.grid.find(target.id);
    // Must run before the booger is hit. A booger shields its ice, so one shot costs it a layer
    // and no ice; in the other order, a `booger1` would already be gone and the ice beneath would
    // break as well.
    chip_ice(state, cell.value_or(target.cell), listener);
    if (!cell) return;
    check_and_remove_boogers(state, *cell, *cell, listener);
    add_new_pieces(state, listener);
}

// The tiles after the cookie follow the order of the blaster kinds: `choco_diagonal` is 3 past
// `choco_horizontal`, and 3 past `horizontal` is `diagonal`.
Special gift_of(PieceType tile) {
    if (tile == PieceType::choco_cookie) return Special::star;
    return nth_from(Special::horizontal, index_from(PieceType::choco_horizontal, tile));
}

// The column settles at once but is not refilled here. The pause is the same when the tile has
// already gone.
Pause remove_chocolate(State& state, PieceId id, Listener& listener) {
    if (const auto cell = state.grid.find(id)) remove_piece(state, *cell, listener);
    return kPauseAfterChocolate;
}

}  // namespace zibbo::rules
