/*
 * Fills the right-hand panel from the board's state and keeps it in step afterwards. The
 * constructor lays out the texts and goal icons; later calls rewrite the numbers and launch
 * pictures from a spot on the board to their place on the panel. One slot index ties together the
 * board's goals, the coordinates here and goals_.
 */
#include "play/hud.h"

#include "effects/flights.h"
#include "play/parts.h"

namespace zibbo {
namespace {

constexpr std::array<Vec2, kGoalSlots> kFruitCoordinates{
    {{1620, 500}, {1730, 500}, {1620, 600}, {1730, 600}}};

constexpr float kWide = 300;

}  // namespace

Hud::Hud(Stage& stage, const Assets& assets, const Board& board)
    : Node(stage),
      board_(board),
      moves_text_(add_text(*this, assets.core, number_box({1760, 170}))),
      score_text_(add_text(*this, assets.core, number_box({1585, 250}, kWide))),
      ice_text_(add_text(*this, assets.core, number_box({1620, 720}, kWide))),
      won_coins_text_(add_text(*this, assets.core, number_box({1770, 852}))),
      won_lives_text_(add_text(*this, assets.core, number_box({1770, 963}))) {
    // The texts made above hold no number yet, so update_counters() has to run before the panel is
    // complete. The threshold is written just once, and no reference to its text is kept.
    const rules::State& state = board.state();
    add_number(*this, assets.core, number_box({1585, 305}, kWide), state.threshold);
    for (int slot = 0; slot < state.goals.size(); ++slot) add_goal(assets, slot);
    update_counters();
}

void Hud::add_goal(const Assets& assets, int slot) {
    const rules::Goal& goal = board_.state().goals[slot];
    // A threshold below 1 means no goal in this slot. Its handles stay empty, which is what
    // update_goal() tests for.
    if (goal.threshold < 1) return;
    const Vec2 icon = kFruitCoordinates.at(slot);
    add_goal_icon(*this, assets.game, goal.type, icon);
    // Offsets count from the icon's top left: for slot 0 at {1620, 500} the number's box starts at
    // {1560, 540}, and the check goes to {1710, 575}.
    goals_.at(slot) = {
        add_number(*this, assets.core, number_box(icon + Vec2{-60, 40}, kWide), goal.remaining()),
        add_centred(*this, assets.game.green_check, icon + Vec2{90, 75})};
    goals_.at(slot).check->visible = false;
}

void Hud::update_counters() {
    const rules::State& state = board_.state();
    moves_text_.set_number(state.moves_left());
    score_text_.set_number(state.game_score);
    ice_text_.set_number(state.grid.iced_cells());
    won_coins_text_.set_number(state.won_coins);
    won_lives_text_.set_number(state.won_lives);
}

void Hud::update_goal(int slot) {
    const auto& [count, check] = goals_.at(slot);
    if (!count) return;
    const rules::Goal& goal = board_.state().goals[slot];
    count->set_number(goal.remaining());
    if (!goal.is_met()) return;
    count->visible = false;
    check->visible = true;
    // Counting further items after the goal is met comes through here again, so an earlier bounce
    // is stopped before a new one starts from nothing.
    check->stop_tweens();
    check->set({.scale = 0}).timeline().to({.scale = 0.65f}, 1s, ease::bounce_out);
}

void Hud::count_colour(int slot, Vec2 from, float speed) {
    const rules::Goal& goal = board_.state().goals[slot];
    // A negative remainder skips the refresh, so the check does not bounce again for a surplus
    // piece.
    if (goal.remaining() >= 0) update_goal(slot);
    // Once the goal is met no fruit flies, whereas count_item() sends its picture even then.
    if (goal.is_met()) return;
    pb::new_fruit(board_.canvas(), from, kFruitCoordinates.at(slot), rules::code_of(goal.type),
                  speed);
}

void Hud::count_item(int slot, Vec2 from) {
    update_goal(slot);
    pb::new_ingredient(board_.canvas(), from, kFruitCoordinates.at(slot),
                       rules::code_of(board_.state().goals[slot].type));
}

void Hud::count_reward(rules::Reward reward, Vec2 from) {
    update_counters();
    const bool is_coin = reward == rules::Reward::coin;
    const Vec2 counter = (is_coin ? won_coins_text_ : won_lives_text_).position;
    const Vec2 end = counter + Vec2{-200, -70};
    if (is_coin) {
        pb::new_collect_coin(board_.canvas(), from, end);
    } else {
        pb::new_collect_heart(board_.canvas(), from, end, board_.geometry().spacing());
    }
    // The counter's position is captured by value, because the local is gone when the timer fires.
    after(0.75s, [this, counter] { pb::star_dust(board_.canvas(), counter + Vec2{-150, 20}); });
}

}  // namespace zibbo
