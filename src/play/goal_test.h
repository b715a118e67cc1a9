#pragma once

#include "app/ui/offer_prompt.h"

namespace zibbo {

class Board;
class Game;

/// Looks at the board on every frame in which it is at rest: passes the level, offers moves for
/// coins when they have run out, and reminds the player of the boosters shortly before. No offer
/// stands while the goals are met or a special is queued. It gives one verdict at most, and the
/// board stands still from then on.
class GoalTest : public Node {
public:
    GoalTest(Stage& stage, Game& game, Board& board, Action pass_level, Action lose_level);

    /// False while moves are on offer, and after the verdict.
    bool is_watching() const { return watching_; }
    /// Those of the last purchase only.
    int bought_moves() const { return bought_moves_; }

private:
    void set_watching(bool watching);
    void check_threshold();
    void show_buy_moves();
    void buy_moves(OfferPrompt::Offer offer);
    void reconsider_offer();
    void close_offer(Action then);

    Game& game_;
    Board& board_;
    Action pass_level_;
    Action lose_level_;
    Handle<Node> blocker_;
    Handle<OfferPrompt> buy_moves_sprite_;
    int bought_moves_ = 0;
    int moves_seen_ = 0;
    bool watching_ = true;
    bool reminded_booster_ = false;
};

}  // namespace zibbo
