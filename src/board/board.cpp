/*
 * Ties together the rules, picture, input and step driver of one attempt, and carries out the
 * player's swaps. A touch goes from the picture to the input, which calls `try_swap`; the rules
 * change `state_` at once, and the sprites catch up over the following frames. Boosters and
 * rewards also go through the rules, which are handed `presenter_` along with the state. `driver_`
 * is told only where a change may call for a step or a new check of the moves.
 */
#include "board/board.h"

#include <utility>

#include "app/game.h"
#include "board/rules/interventions.h"
#include "engine/display/stage.h"

namespace zibbo {

using rules::PieceId;

// Members are built in the order of their declaration, and each takes references to earlier ones,
// so `state_` must stay ahead of the parts that hold its grid.
Board::Board(Stage& stage, Game& game, const BoardSetup& setup, BoardListener& listener)
    : Node(stage),
      state_(setup.state),
      listener_(listener),
      cues_(game.sounds, stage.random()),
      picture_(add<BoardPicture>(game.assets, state_.grid, setup.spacing)),
      hints_(add<Hints>(game.assets.game, state_.grid, picture_)),
      canvas_{picture_.game_sprite(), game.assets, game.sounds},
      presenter_(canvas_, {add(), game.assets, game.sounds}, picture_, hints_, cues_, listener),
      driver_(*this, state_, picture_, presenter_),
      chocolate_(add<ChocolateTiles>(game, *this,
                                     [this](PieceId tile) {
                                         driver_.delay_to_move(
                                             rules::remove_chocolate(state_, tile, presenter_));
                                     })),
      input_(add<BoardInput>(game.assets.game, state_.grid, picture_, chocolate_,
                             [this](rules::Swap swap) { return try_swap(swap); })) {
    hints_.point_at(setup.starting_hint);
}

void Board::add_moves(int moves) {
    // A huge total stops at the type's limit instead of wrapping round.
    state_.num_moves = saturating_add(state_.num_moves, moves);
    listener_.moves_changed();
}

void Board::close() {
    touchable = false;
    hints_.stop_hint();
    input_.visible = false;
    chocolate_.hide_price();
}

void Board::convert(PieceId id, rules::Special kind) {
    rules::convert(state_, id, kind, presenter_);
    // A colour bomb that cannot be swapped may take the place of a piece that the only move needed.
    if (kind == rules::Special::star) driver_.recheck_moves();
}

void Board::give_reward(PieceId id, rules::Reward reward) {
    rules::give_reward(state_, id, reward, presenter_);
}

void Board::apply_fire(PieceId id) {
    rules::apply_fire(state_, id, presenter_);
}

void Board::apply_sword(PieceId id) {
    rules::apply_sword(state_, id, presenter_);
}

void Board::apply_bomb(PieceId id) {
    rules::apply_bomb(state_, id, presenter_);
    driver_.find_and_remove_matches();
}

void Board::apply_cannon(rules::Target target) {
    rules::apply_cannon(state_, target, presenter_);
}

bool Board::try_swap(rules::Swap swap) {
    // False tells the input that nothing was tried, so it keeps its selector. A swap that is taken
    // back still answers true.
    if (!is_at_rest() || !rules::check_if_swappable(state_.grid, swap)) return false;
    hints_.stop_hint();
    // The ids are read before the swap, while both cells still hold the pieces that the player
    // chose.
    picture_.set_swipers(state_.grid[swap.from].id, state_.grid[swap.to].id);

    const rules::SwapResult result = rules::make_swap(state_, swap, free_swap_ != nullptr);
    if (result == rules::SwapResult::taken_back) {
        cues_.play_sound(Cue::bad_move);
        return true;
    }
    if (result == rules::SwapResult::accepted_free) {
        cues_.play_sound(Cue::hand);
        // Only a swap that needed the favour uses it up; one that stands by itself leaves it
        // armed. The member is emptied before the call, so `used` may arm another.
        std::exchange(free_swap_, nullptr)();
    }
    cues_.play_sound(Cue::swap);
    listener_.moves_changed();
    return true;
}

}  // namespace zibbo
