/*
 * Decides which swaps stand and carries them out. A swap stands if its two pieces form a
 * combination or if the board holds a clearable run once they have traded places. `make_swap`
 * tries this on the board itself and trades back on refusal, while `available_swaps` tries every
 * pair on a copy.
 */
#include "board/rules/swaps.h"

#include <utility>

#include "board/rules/runs.h"

namespace zibbo::rules {
namespace {

using Kind = Combination::Kind;

void swap_pieces(Grid& grid, Swap swap) {
    std::swap(grid[swap.from], grid[swap.to]);
}

Combination with_colour_bomb(const Piece& bomb, const Piece& partner) {
    if (partner.is_colour_bomb()) return {Kind::cookie_cookie, bomb.id, partner};
    return {partner.is_blaster() ? Kind::cookie_bonus : Kind::cookie_plain, bomb.id, partner};
}

std::optional<Combination> combination_of(const Piece& moved, const Piece& other) {
    if (moved.is_colour_bomb()) return with_colour_bomb(moved, other);
    if (other.is_colour_bomb()) return with_colour_bomb(other, moved);
    if (!moved.is_blaster() || !other.is_blaster()) return std::nullopt;
    // Relies on the order of `Special`: kinds up to `vertical` count as lines, and one later kind
    // in the pair is enough for `super_crush`.
    const bool two_lines = moved.bonus <= Special::vertical && other.bonus <= Special::vertical;
    return Combination{two_lines ? Kind::cross : Kind::super_crush, moved.id, other};
}

}  // namespace

bool check_if_swappable(const Grid& grid, Swap swap) {
    return are_neighbours(swap.from, swap.to) && grid.peek(swap.from).is_movable() &&
           grid.peek(swap.to).is_movable();
}

SwapResult make_swap(State& state, Swap swap, bool free_swap) {
    assert(state.is_settled() && check_if_swappable(state.grid, swap));
    swap_pieces(state.grid, swap);
    Piece& moved = state.grid[swap.to];
    Piece& other = state.grid[swap.from];

    // This has to come before the bonuses are wiped below, because the kind of combination is read
    // from them and the partner is stored with its own.
    state.pending_bonus = combination_of(moved, other);
    // Two blasters are spent on their combination, which clears them like ordinary pieces.
    if (moved.is_blaster() && other.is_blaster()) moved.bonus = other.bonus = Special::none;

    const bool stands = state.pending_bonus || holds_clearable_run(state.grid);
    if (!stands && !free_swap) {
        swap_pieces(state.grid, swap);
        return SwapResult::taken_back;
    }
    ++state.num_moves_used;
    state.is_swapping = true;
    return stands ? SwapResult::accepted : SwapResult::accepted_free;
}

Swaps available_swaps(const Grid& grid) {
    // A run anywhere lets a swap stand, but only one that is there already can lie elsewhere.
    const bool had_run = holds_clearable_run(grid);
    Grid trial = grid;
    const auto makes_run = [&](Swap swap) {
        swap_pieces(trial, swap);
        const bool found = had_run ? holds_clearable_run(trial)
                                   : is_in_run(trial, swap.from) || is_in_run(trial, swap.to);
        // One copy serves all the trials, so each has to trade back before the next.
        swap_pieces(trial, swap);
        return found;
    };

    Swaps swaps;
    for (const Cell cell : grid.cells()) {
        // Left and up are left out, because those pairs come up from the neighbour's side.
        // Partners beyond the edge fail `check_if_swappable`.
        for (const Swap swap : {Swap{cell, cell + kRight}, Swap{cell, cell + kDown}}) {
            if (!check_if_swappable(grid, swap)) continue;
            if (combination_of(grid[swap.from], grid[swap.to]) || makes_run(swap)) {
                swaps.push_back(swap);
            }
        }
    }
    return swaps;
}

}  // namespace zibbo::rules
