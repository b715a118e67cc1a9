#pragma once

#include "board/rules/possible_moves.h"
#include "board/rules/state.h"
#include "levels/board_definition.h"

namespace zibbo::rules {

/// What an attempt's moves depend on, besides its board.
struct Attempt {
    int level = 1;
    int world = 1;
    bool is_hard = false;
    /// The level lost last, and the moves that it has earned by that.
    int pity_level = 0;
    int pity_moves = 0;
};

struct MoveBudget {
    int num_moves = 0;
    /// After the deductions for hard levels and worlds, before any gift.
    int base_moves = 0;
    int current_pity_moves = 0;
};

MoveBudget move_budget(const BoardDefinition& board, const Attempt& attempt);

/// The first fill: draws the random cells again until the board holds a move and no run, then
/// places the tutorial boards' specials. Throws `std::runtime_error` for a layout that has an
/// unknown code or cannot be accepted.
State set_up_grid(const BoardDefinition& board, int num_moves, Random random);

/// What to point out when play begins: a tutorial board's lesson, or else a possible move.
Hint get_starting_hints(const BoardDefinition& board, const Grid& grid);

}  // namespace zibbo::rules
