/*
 * Plays one board from start to end, alternating between the bot's choice and the rules until the
 * goals are met, no move is left or no swap can be made.
 */
#include "playtest/playthrough.h"

#include "board/rules/cascade.h"
#include "board/rules/level_start.h"
#include "playtest/bot.h"

namespace playtest {

Playthrough play_through(const zibbo::BoardDefinition& board, std::uint64_t seed) {
    using namespace zibbo::rules;
    using enum Playthrough::End;

    State state = set_up_grid(board, kMoveLimit, Random(seed));
    Bot bot(seed);
    while (!state.goals_met()) {
        // Goals are tested first, so meeting them with the very last move still passes.
        if (state.moves_left() == 0) return {out_of_moves, state.num_moves_used};
        const std::optional<Swap> swap = bot.choose_swap(state);
        if (!swap || !play_swap(state, *swap)) return {stuck, state.num_moves_used};
    }
    return {passed, state.num_moves_used};
}

}  // namespace playtest
