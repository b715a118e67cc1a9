#include "board/rules/run_pass.h"

#include <algorithm>

#include "board/rules/hits.h"
#include "board/rules/possible_moves.h"
#include "board/rules/runs.h"
#include "board/rules/swaps.h"

namespace zibbo::rules {
namespace {

constexpr Pause kPauseAfterRuns{500};
constexpr int kPointsPerExtraPiece = 50;
constexpr int kBlasterRun = 4;
constexpr int kColourBombRun = 5;

class RunPass {
public:
    RunPass(State& state, Listener& listener)
        : state_(state), listener_(listener), before_(state.grid) {}

    void clear(const Run& run, int run_index) {
        for (int i = 0; i < run.length; ++i) {
            const std::optional<Cell> cell = state_.grid.follow(before_.target(run[i]));
            if (!cell || !is_cleared_by_runs(state_.grid[*cell])) continue;
            take(*cell, run[i], run.length, run_index);
        }
    }

private:
    void take(Cell cell, Cell stood, int run_length, int run_index) {
        Piece& piece = state_.grid[cell];
        // Queueing comes first, so a blaster earned here waits for a later run to set it off.
        activate_blasters(state_, piece, listener_);
        listener_.piece_matched(stood, piece.type);
        if (!piece.has_kind()) earn_special(piece, run_length);
        collect(state_, piece, stood, static_cast<float>(run_index), listener_);
        add_score(state_, stood, (run_length - 1) * kPointsPerExtraPiece, listener_);
        const bool is_free = check_and_remove_ropes(piece, stood, listener_);
        if (is_free && !piece.has_kind() && !piece.temp_activated) {
            remove_piece(state_, cell, listener_);
        }
        remove_adjacent(state_, stood, listener_);
    }

    void earn_special(Piece& piece, int run_length) {
        if (run_length >= kColourBombRun && !made_five_ && !piece.is_tied()) {
            made_five_ = true;
            turn_into_colour_bomb(piece, listener_);
            listener_.special_earned(piece.bonus);
        } else if (run_length == kBlasterRun && !made_four_) {
            made_four_ = true;
            add_the_bonus_arrow(piece, random_blaster(state_.random), listener_);
            listener_.special_earned(piece.bonus);
        }
    }

    State& state_;
    Listener& listener_;
    const Grid before_;
    bool made_four_ = false;
    bool made_five_ = false;
};

/// Whether a colour bomb in this cell could be swapped so that its bolts find another piece.
bool has_prey(const Grid& grid, Cell bomb) {
    return std::ranges::any_of(grid.select(&Piece::is_ordinary), [&](Target prey) {
        return prey.cell != bomb && std::ranges::any_of(kSides, [&](Cell side) {
                   const Piece partner = grid.peek(bomb + side);
                   return partner.is_movable() && partner.type == grid[prey.cell].type;
               });
    });
}

// A bomb without prey is the last resort: its swap can leave the board as dead as before, and the
// next bomb would come to the same cell for ever.
std::optional<Cell> place_for_bomb(const Grid& grid) {
    std::optional<Cell> last_resort;
    for (const Cell cell : grid.cells()) {
        if (!grid[cell].is_ordinary() || !has_swap_partner(grid, cell)) continue;
        if (has_prey(grid, cell)) return cell;
        if (!last_resort) last_resort = cell;
    }
    return last_resort;
}

void grant_move(State& state, Listener& listener) {
    const std::optional<Cell> cell = place_for_bomb(state.grid);
    if (!cell) return;
    turn_into_colour_bomb(state.grid[*cell], listener);
    listener.move_granted(*cell);
}

}  // namespace

Pause find_and_remove_matches_main(State& state, Listener& listener) {
    assert(state.grid.is_full());
    // A line of colour bombs or drop items is found like any run but gives nothing to clear, so a
    // board that holds only such lines is searched for a move as if it held none.
    if (!holds_clearable_run(state.grid)) {
        const Hint hint = look_for_possibles(state.grid);
        listener.move_found(hint);
        if (hint.empty()) grant_move(state, listener);
    } else {
        const Runs runs = look_for_matches(state.grid);
        RunPass pass(state, listener);
        for (int i = 0; i < runs.size(); ++i) pass.clear(runs[i], i);
        listener.runs_cleared();
    }
    return kPauseAfterRuns;
}

void ensure_a_swap(State& state, Listener& listener) {
    if (available_swaps(state.grid).empty()) grant_move(state, listener);
}

}  // namespace zibbo::rules
