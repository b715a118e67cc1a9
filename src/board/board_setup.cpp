/*
 * Builds the starting state of one attempt from a level definition, the player's progress and a
 * seed. The move budget comes first because the grid setup takes its move count, and the hint is
 * then read from the filled grid, so this order matters.
 */
#include "board/board_setup.h"

#include "app/constants.h"

namespace zibbo {

BoardSetup check_levels(const BoardDefinition& board, const Progress& player, std::uint64_t seed) {
    const rules::Attempt attempt{.level = player.level,
                                 .world = world_of(player.level),
                                 .is_hard = level_type(player.level) == LevelType::hard,
                                 .pity_level = player.pity_level,
                                 .pity_moves = player.pity_moves};
    const rules::MoveBudget budget = rules::move_budget(board, attempt);
    const rules::State state = rules::set_up_grid(board, budget.num_moves, rules::Random(seed));
    return {.state = state,
            .spacing = static_cast<float>(board.spacing + kScreenSizeAdjustment),
            .starting_hint = rules::get_starting_hints(board, state.grid),
            .budget = budget,
            .grid_level = board.grid_level};
}

}  // namespace zibbo
