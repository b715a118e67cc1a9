#pragma once

#include "app/services.h"
#include "board/board.h"

namespace zibbo {

class Boosters;
class GoalTest;
class HelperSlots;
class Hud;

/// One attempt at the player's level, from the intro to the switch to a result screen. It puts the
/// parts around the board together, and does the bookkeeping of a pass or a loss.
class GameScreen8Blasters : public Node, private BoardListener {
public:
    GameScreen8Blasters(Stage& stage, Game& game, const BoardSetup& setup);

    const Board& board() const { return board_; }
    /// The intro is over, no moves are on offer and the level is still to be won.
    bool is_in_play() const;

private:
    void moves_changed() override;
    void piece_scored() override;
    void ice_cleared() override;
    void colour_collected(int slot, Vec2 from, float speed) override;
    void item_collected(int slot, Vec2 from) override;
    void reward_collected(rules::Reward reward, Vec2 from) override;

    void pass_level();
    void lose_level();
    void proceed_to_level_up_screen();
    void store_performance(bool pass);

    Game& game_;
    /// Kept apart from the player's, which a social login may move on in mid-attempt.
    int level_;
    rules::MoveBudget budget_;
    int grid_level_;

    // From the bottom up.
    Node& behind_board_ = add();
    Board& board_;
    Boosters& boosters_;
    Node& before_board_ = add();
    GoalTest& goal_test_;

    Hud& hud_;
    HelperSlots& helpers_;
    Handle<Node> intro_;
};

}  // namespace zibbo
