/*
 * Sends bolts from one or two senders to many pieces, in two ways. A sweep stores its target list
 * in the state when it starts; each `continue_sweep` then takes one target, and the last one
 * closes the sweep and settles the grid. `fire_cookie_plain` strikes all its targets in one call
 * and updates the column after each. In both, targets are picked beforehand and looked up again at
 * their turn, since a piece may have moved or gone by then.
 */
#include "board/rules/sweeps.h"

#include <algorithm>
#include <tuple>

#include "board/rules/hits.h"

namespace zibbo::rules {
namespace {

using namespace std::chrono_literals;

struct Pace {
    Pause step;
    Pause closing;
    bool by_rows = false;
};

// In the order of `Bolt`.
constexpr Pace kPaces[] = {
    {150ms, 1500ms},       {150ms, 1500ms, true}, {150ms, 1500ms, true}, {150ms, 1500ms, true},
    {200ms, 2000ms, true}, {100ms, 2000ms},       {100ms, 1000ms},
};

const Pace& pace_of(Bolt bolt) {
    return kPaces[index_from(Bolt::red, bolt)];
}

void sort_by_rows(Targets& targets) {
    std::ranges::sort(targets, {},
                      [](const Target& t) { return std::tuple(t.cell.row, t.cell.col); });
}

Targets ordinary_pieces_of(const Grid& grid, PieceType colour) {
    return grid.select(
        [=](const Piece& piece) { return piece.is_ordinary() && piece.type == colour; });
}

Pause start(State& state, Sweep sweep, std::initializer_list<Cell> senders, Targets others,
            Listener& listener) {
    // Senders go in first, because `targets[0]` later serves as the origin of the bolts. Their
    // bonus is dropped so that `take_target` does not pass over them as pieces with a kind.
    for (const Cell cell : senders) {
        state.grid[cell].bonus = Special::none;
        sweep.targets.push_back(state.grid.target(cell));
    }
    if (pace_of(sweep.bolt).by_rows) sort_by_rows(others);
    for (const Target& target : others) sweep.targets.push_back(target);
    state.sweep = sweep;
    listener.sweep_started(sweep.bolt);
    return sweep_step(sweep.bolt);
}

/// Answers whether the piece, now in `cell`, was cleared. Its column does not settle.
bool strike(State& state, Bolt bolt, Cell origin, Cell stood, Cell cell, Listener& listener) {
    Piece& piece = state.grid[cell];
    collect(state, piece, stood, 1, listener);
    listener.bolt_sent(bolt, origin, stood, piece.type);
    // A piece that its ropes still hold stays and earns no points, although its bolt has already
    // been reported.
    if (!check_and_remove_ropes(piece, stood, listener)) return false;
    add_score(state, stood, kPointsPerHit, listener);
    destroy_piece(state, cell, listener);
    return true;
}

void take_target(State& state, const Sweep& sweep, Target target, Listener& listener) {
    const auto cell = state.grid.follow(target);
    if (!cell || state.grid[*cell].has_kind()) return;
    const Cell origin = sweep.targets[0].cell;
    if (sweep.gift == Special::none) {
        strike(state, sweep.bolt, origin, target.cell, *cell, listener);
        return;
    }
    Piece& piece = state.grid[*cell];
    // The colour bomb is its own first target. It is not plain, so it gets a bolt but no gift and
    // stands until `finish`.
    if (piece.is_plain()) add_the_bonus_arrow(piece, sweep.gift, listener);
    listener.bolt_sent(sweep.bolt, origin, target.cell, piece.type);
}

Pause finish(State& state, const Sweep& sweep, Listener& listener) {
    // Only a colour bomb that gave gifts is still standing.
    if (const auto sender = state.grid.follow(sweep.targets[0])) {
        destroy_piece(state, *sender, listener);
    }
    // Gravity waits for the last bolt, so targets keep their cells.
    state.grid.settle();
    // `sweep` refers to the object inside `state.sweep`, so the pause is read before the reset
    // ends it.
    const Pause closing = pace_of(sweep.bolt).closing;
    state.sweep.reset();
    return closing;
}

}  // namespace

Pause start_atomic_sweep(State& state, Bolt bolt, Cell origin, Listener& listener) {
    return start(state, {bolt}, {origin}, state.grid.select(&Piece::is_ordinary), listener);
}

Pause start_cookie_cookie(State& state, Cell origin, Cell second, Listener& listener) {
    return start(state, {Bolt::plain}, {origin, second}, state.grid.select(&Piece::is_ordinary),
                 listener);
}

Pause start_cookie_bonus(State& state, Cell origin, const Piece& blaster, Listener& listener) {
    return start(state, {Bolt::spark, blaster.bonus}, {origin},
                 ordinary_pieces_of(state.grid, blaster.type), listener);
}

Pause continue_sweep(State& state, Listener& listener) {
    Sweep& sweep = state.sweep.value();
    take_target(state, sweep, sweep.targets[sweep.next++], listener);
    // The last target closes the sweep in the same call. Two colour bombs and two ordinary pieces
    // take four calls: three answer 100 ms, the fourth 2000 ms.
    if (sweep.next < sweep.targets.size()) return sweep_step(sweep.bolt);
    return finish(state, sweep, listener);
}

Pause fire_cookie_plain(State& state, Cell origin, PieceType colour, Listener& listener) {
    Grid& grid = state.grid;
    for (const Cell cell : grid.cells()) {
        if (grid[cell].type == colour) activate_blasters(state, grid[cell], listener);
    }
    const auto take = [&](Target target) {
        const auto cell = grid.follow(target);
        if (!cell || !strike(state, Bolt::plain, origin, target.cell, *cell, listener)) return;
        // `*cell` is where the piece was found just now, while `target.cell` is where it stood
        // before the first strike; the neighbours are hit around the latter.
        grid.affect_above(*cell);
        remove_adjacent(state, target.cell, listener);
    };
    const Targets others = ordinary_pieces_of(grid, colour);
    take(grid.target(origin));
    for (const Target& target : others) take(target);
    return pace_of(Bolt::plain).closing;
}

Pause sweep_step(Bolt bolt) {
    return pace_of(bolt).step;
}

}  // namespace zibbo::rules
