/*
 * Builds one attempt at a level and links its parts. The board reports events to this screen as
 * its listener, and they are passed on to the HUD and, for scored pieces, to the helpers. GoalTest
 * decides the outcome through two callbacks. A pass updates and stores the progress, shuts down
 * the controls and hands over to EndSequence, while a loss takes a life and goes straight to the
 * lose screen.
 */
#include "play/game_screen.h"

#include "app/game.h"
#include "play/backdrop.h"
#include "play/boosters/boosters.h"
#include "play/end_sequence.h"
#include "play/goal_test.h"
#include "play/helpers/helper_slots.h"
#include "play/hud.h"
#include "play/intro/intro.h"

namespace zibbo {

// The members are built in the order of their declaration, which is also the stacking order of the
// layers. The board has to come before the parts that take a reference to it, and both side layers
// before what is added to them.
GameScreen8Blasters::GameScreen8Blasters(Stage& stage, Game& game, const BoardSetup& setup)
    : Node(stage),
      game_(game),
      level_(game.player.level),
      budget_(setup.budget),
      grid_level_(setup.grid_level),
      board_(add<Board>(game, setup, static_cast<BoardListener&>(*this))),
      boosters_(add<Boosters>(game.assets, board_, game.player, game.economy)),
      goal_test_(add<GoalTest>(
          game, board_, [this] { pass_level(); }, [this] { lose_level(); })),
      hud_(behind_board_.add<Hud>(game.assets, board_)),
      helpers_(behind_board_.add<HelperSlots>(game.assets, board_, before_board_, level_)),
      intro_(before_board_.add<Intro>(game.assets, board_, game.player)) {
    // The HUD and the helpers are in this layer already, so the backdrop has to be moved beneath
    // them.
    add_backdrop(behind_board_, game.assets.game, board_).lower();
    game.top_bar.show();
}

bool GameScreen8Blasters::is_in_play() const {
    return !intro_ && goal_test_.is_watching();
}

void GameScreen8Blasters::moves_changed() {
    hud_.update_counters();
}

void GameScreen8Blasters::piece_scored() {
    hud_.update_counters();
    // Pieces that score during the intro, under an offer or after the verdict still count in the
    // HUD, but charge no helper.
    if (is_in_play()) helpers_.add_score_zibbo();
}

void GameScreen8Blasters::ice_cleared() {
    hud_.update_counters();
}

void GameScreen8Blasters::colour_collected(int slot, Vec2 from, float speed) {
    hud_.count_colour(slot, from, speed);
}

void GameScreen8Blasters::item_collected(int slot, Vec2 from) {
    hud_.count_item(slot, from);
}

void GameScreen8Blasters::reward_collected(rules::Reward reward, Vec2 from) {
    hud_.count_reward(reward, from);
}

void GameScreen8Blasters::pass_level() {
    store_performance(true);
    PlayerState& player = game_.player;
    // Passing level 12 normally moves the player to 13. If a login has raised the level to 20
    // meanwhile, the maximum keeps it at 20.
    player.level = std::max(player.level, saturating_add(level_, 1));
    player.pity_moves = 0;
    game_.economy.store_all();

    // From here on nothing may cost coins, or come between the player and the last OK.
    board_.close();
    helpers_.touchable = false;
    boosters_.close();
    // The handle is empty if the intro has ended by itself.
    if (intro_) intro_->remove();

    before_board_.add<EndSequence>(game_, board_, [this] { proceed_to_level_up_screen(); });
}

void GameScreen8Blasters::lose_level() {
    store_performance(false);
    game_.top_bar.hide();
    PlayerState& player = game_.player;
    // The pity fields are set before store_lives, so that they are included in what it stores.
    player.pity_level = level_;
    player.pity_moves = saturating_add(player.pity_moves, 1);
    game_.life_timer.store_lives(-1);

    remove();
    game_.switches.lose_screen();
}

void GameScreen8Blasters::proceed_to_level_up_screen() {
    remove();
    game_.switches.level_up_screen();
}

void GameScreen8Blasters::store_performance(bool pass) {
    // Uses level_ and the budget of this attempt, because the player's own level may have changed
    // since the start.
    game_.services.store_performance({.level = level_,
                                      .grid_level = grid_level_,
                                      .final_moves_used = board_.state().num_moves_used,
                                      .bought_moves = goal_test_.bought_moves(),
                                      .pass = pass,
                                      .base_moves = budget_.base_moves,
                                      .pity_moves = budget_.current_pity_moves});
}

}  // namespace zibbo
