/*
 * Drives the board from a swap until nothing is left to happen. Each step either collects a drop
 * item that has reached the bottom, fires an armed combination, fires one queued special, or looks
 * for runs, in that order. Removed pieces leave gaps that add_new_pieces closes and fills, which
 * marks the board as dropping and so calls for another step. A caller therefore alternates
 * next_step, any sweep it started, and the refill until the state is settled, as play_to_rest does
 * without waiting.
 */
#include "board/rules/cascade.h"

#include <algorithm>
#include <utility>

#include "board/rules/blasts.h"
#include "board/rules/hits.h"
#include "board/rules/run_pass.h"
#include "board/rules/sweeps.h"

namespace zibbo::rules {
namespace {

// Neither a queued special nor a piece of an armed combination can leave the board before its
// step, with the one exception of a drop item that was swapped with a colour bomb.
Cell cell_of(const State& state, PieceId id) {
    // Throws std::bad_optional_access if the piece is no longer on the board.
    return state.grid.find(id).value();
}

Pause fire_combination(State& state, const Combination& combination, Listener& listener) {
    using Kind = Combination::Kind;
    const Cell centre = cell_of(state, combination.centre);
    const Piece& partner = combination.partner;
    switch (combination.kind) {
        // The partner's type comes from the saved combination and not from the grid, because a
        // drop item swapped with the bomb may have been collected already.
        case Kind::cookie_plain: return fire_cookie_plain(state, centre, partner.type, listener);
        case Kind::cookie_bonus: return start_cookie_bonus(state, centre, partner, listener);
        case Kind::cookie_cookie:
            return start_cookie_cookie(state, centre, cell_of(state, partner.id), listener);
        case Kind::cross: return fire_blast(state, Blast::cross, centre, listener);
        case Kind::super_crush: break;
    }
    return fire_blast(state, Blast::super_crush, centre, listener);
}

Pause find_and_remove_matches_activated(State& state, Listener& listener) {
    // Specials fire one a step, in the order in which they were queued.
    const Cell cell = cell_of(state, state.activated_array.take_front());
    Piece& piece = state.grid[cell];
    // Taken off before firing, so that the piece is no longer a blaster when the pattern reaches
    // its own cell.
    const Special kind = std::exchange(piece.bonus, Special::none);
    piece.activated = false;
    if (piece.is_atomic()) {
        const Bolt bolt = nth_from(Bolt::red, index_from(Special::atomic_red, kind));
        return start_atomic_sweep(state, bolt, cell, listener);
    }
    // Maps by position: the first special from horizontal on becomes the first blast, the next one
    // the second. Both enums must keep that order.
    const Blast blast = nth_from(Blast::horizontal, index_from(Special::horizontal, kind));
    const Pause pause = fire_blast(state, blast, cell, listener);
    // A blast that removes nothing brings no refill, and so no run pass.
    if (state.is_settled() && state.grid.is_full()) ensure_a_swap(state, listener);
    return pause;
}

void count_drop_item(State& state, Cell cell, Listener& listener) {
    for (int slot = 0; slot < state.goals.size(); ++slot) {
        Goal& goal = state.goals[slot];
        if (goal.type != state.grid[cell].type) continue;
        ++goal.total;
        // An unmet goal asks the refill for one more item. If two are needed, the first one
        // collected sets the flag and the second clears it.
        goal.owed = !goal.is_met();
        listener.item_collected(slot, cell);
    }
}

/// Collects the leftmost drop item of the bottom row, if there is one, and refills.
bool check_bottom_cherries(State& state, Listener& listener) {
    // One item a call: the refill marks the board as dropping again, so a second item in the row
    // is found by the next step.
    for (Cell cell{0, state.grid.rows() - 1}; state.grid.contains(cell); ++cell.col) {
        if (!state.grid[cell].is_drop_item()) continue;
        count_drop_item(state, cell, listener);
        remove_piece(state, cell, listener);
        remove_adjacent(state, cell, listener);
        add_new_pieces(state, listener);
        return true;
    }
    return false;
}

PieceType next_piece_type(State& state) {
    // An owed item goes before the random draw, and its flag is cleared as it is dealt, so each
    // debt brings one piece.
    Goal* const owing = std::ranges::find_if(state.goals, &Goal::owed);
    if (owing == state.goals.end()) return state.random.pick(state.t_set);
    owing->owed = false;
    return owing->type;
}

}  // namespace

// An empty result does not mean that the board is at rest, since it also follows the collection of
// a drop item; callers have to ask is_settled.
std::optional<Pause> next_step(State& state, Listener& listener) {
    if (state.is_settled()) return std::nullopt;
    // Reads and clears the flag together. Without a fall since the last step, the swap phase is
    // over; after one, the bottom row is checked before any run is matched.
    if (!std::exchange(state.is_dropping, false)) {
        state.is_swapping = false;
    } else if (check_bottom_cherries(state, listener)) {
        return std::nullopt;
    }
    return find_and_remove_matches(state, listener);
}

Pause find_and_remove_matches(State& state, Listener& listener) {
    // A running sweep has to be finished with continue_sweep before the next match step.
    assert(!state.sweep);
    // Moved out of the state before it fires, so a combination cannot fire twice.
    if (const auto combination = std::exchange(state.pending_bonus, std::nullopt)) {
        return fire_combination(state, *combination, listener);
    }
    if (!state.activated_array.empty()) return find_and_remove_matches_activated(state, listener);
    return find_and_remove_matches_main(state, listener);
}

void add_new_pieces(State& state, Listener& listener) {
    // Nothing falls or is added while a sweep runs.
    if (state.sweep) return;
    // A piece cut free after the cells under it were emptied has not fallen yet, and a new piece
    // must not take its place below it.
    state.grid.settle();
    for (int col = 0; col < state.grid.cols(); ++col) {
        int stacked = 0;
        // Goes upwards from the bottom, so if rows 1 and 0 are empty, row 1 is filled first with
        // `stacked` 0 and row 0 next with 1.
        for (Cell cell{col, state.grid.rows() - 1}; cell.row >= 0; --cell.row) {
            if (!state.grid[cell].is_empty()) continue;
            const Piece& piece = state.grid.add_piece(cell, next_piece_type(state));
            state.is_dropping = true;
            listener.piece_added(piece, cell, stacked++);
        }
    }
}

// The pauses returned by the steps are ignored, so the whole cascade runs within this call. The
// sweep has to be played out before the refill, which would otherwise do nothing.
void play_to_rest(State& state, Listener& listener) {
    do {
        next_step(state, listener);
        while (state.sweep) continue_sweep(state, listener);
        add_new_pieces(state, listener);
    } while (!state.is_settled());
}

bool play_swap(State& state, Swap swap, Listener& listener) {
    if (!check_if_swappable(state.grid, swap)) return false;
    // A swap that is taken back counts as no move, and no step is played for it.
    if (make_swap(state, swap) == SwapResult::taken_back) return false;
    play_to_rest(state, listener);
    return true;
}

bool play_swap(State& state, Swap swap) {
    // The base listener serves as one that ignores every event, for playing without a display.
    Listener nobody;
    return play_swap(state, swap, nobody);
}

}  // namespace zibbo::rules
