/*
 * Judges the board once per frame and ends the attempt through one of two callbacks. While
 * watching_ is set and the board is at rest, check_threshold looks first for a win and then for a
 * lack of moves. The latter puts up an offer and stops the watch. A purchase, or a late change on
 * the board, closes the offer and resumes it; a refusal loses the level.
 */
#include "play/goal_test.h"

#include <utility>

#include "app/game.h"
#include "board/board.h"
#include "board/rules/text.h"
#include "engine/core/log.h"
#include "play/banners.h"

namespace zibbo {
namespace {

constexpr int kMovesLeftAtReminder = 6;
constexpr OfferPrompt::Offer kPackOfMoves{.amount = 5, .price = kCostOfFiveMoves};

}  // namespace

GoalTest::GoalTest(Stage& stage, Game& game, Board& board, Action pass_level, Action lose_level)
    : Node(stage),
      game_(game),
      board_(board),
      pass_level_(std::move(pass_level)),
      lose_level_(std::move(lose_level)) {
    on_frame([this] {
        // This comes first, so a watch that it resumes can lead to a verdict in the same frame.
        if (blocker_) reconsider_offer();
        if (watching_ && board_.is_at_rest()) check_threshold();
    });
}

void GoalTest::set_watching(bool watching) {
    // The flag and the board's running state change together here, so that play stops whenever the
    // watch does.
    watching_ = watching;
    board_.set_running(watching);
}

void GoalTest::check_threshold() {
    const rules::State& state = board_.state();
    // The board may rest for many frames after a move. Swapping in the new count makes the grid
    // appear in the log just once per move.
    if (std::exchange(moves_seen_, state.num_moves_used) != state.num_moves_used)
        engine::log::trace("at rest after move {}: {}", moves_seen_, rules::to_text(state.grid));
    // The goals are tested before the moves, so a win with the very last move is a pass and brings
    // no offer.
    if (state.goals_met()) {
        set_watching(false);
        pass_level_();
    } else if (state.moves_left() <= 0) {
        show_buy_moves();
    }
    // The flag is only set when the count is 6, and it keeps the reminder from returning on every
    // frame spent at rest there.
    if (state.moves_left() == kMovesLeftAtReminder && !std::exchange(reminded_booster_, true))
        remind_for_blasters(*this, game_.assets, board_);
}

void GoalTest::show_buy_moves() {
    board_.cues().play_sound(Cue::more_moves);
    set_watching(false);
    // The veil alone would not stop a finger that is on a piece already.
    board_.touchable = false;
    blocker_ = add_veil(*this, 0.5f);
    buy_moves_sprite_ = add<OfferPrompt>(
        game_.assets.game.prompt_buy_moves, game_.assets.core, game_.sounds, kPackOfMoves,
        [this](OfferPrompt::Offer offer) { buy_moves(offer); },
        [this] {
            board_.cues().play_sound(Cue::no);
            lose_level_();
        });
}

void GoalTest::buy_moves(OfferPrompt::Offer offer) {
    board_.cues().play_sound(Cue::yes);
    // Too few coins leave the offer standing and nothing charged.
    if (game_.player.coins < offer.price) return;
    game_.economy.charge_coins(offer.price);
    bought_moves_ = offer.amount;
    board_.add_moves(offer.amount);
    // The moves are on the board before the watch resumes; otherwise the next check would find
    // none left and offer again.
    close_offer([this] { set_watching(true); });
}

// A booster or a shot that was under way when the moves ran out may land under the offer.
void GoalTest::reconsider_offer() {
    const rules::State& state = board_.state();
    if (!state.goals_met() && state.activated_array.empty()) return;
    close_offer({});
    set_watching(true);
}

void GoalTest::close_offer(Action then) {
    board_.touchable = true;
    blocker_->remove();
    buy_moves_sprite_->rise_away(std::move(then));
}

}  // namespace zibbo
