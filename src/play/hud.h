#pragma once

#include <array>

#include "board/board.h"

namespace zibbo {

/// The counters and goals on the right-hand panel, and whatever flies to them from the board. It
/// keeps no count of its own: every number is read from the board.
class Hud : public Node {
public:
    Hud(Stage& stage, const Assets& assets, const Board& board);

    /// Moves, score, ice and pick-ups.
    void update_counters();

    void count_colour(int slot, Vec2 from, float speed);
    void count_item(int slot, Vec2 from);
    void count_reward(rules::Reward reward, Vec2 from);

private:
    /// One gives way to the other when the goal is met. A slot without a goal has neither.
    struct GoalSlot {
        Handle<Text> count;
        Handle<Image> check;
    };

    void add_goal(const Assets& assets, int slot);
    void update_goal(int slot);

    const Board& board_;
    Text& moves_text_;
    Text& score_text_;
    Text& ice_text_;
    Text& won_coins_text_;
    Text& won_lives_text_;
    std::array<GoalSlot, kGoalSlots> goals_;
};

}  // namespace zibbo
