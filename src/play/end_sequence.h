#pragma once

#include "app/basics.h"

namespace zibbo {

class Board;
class Game;

/// What follows a pass: the pay-out of the coins or hearts picked up, praise, a sweep that puffs
/// the board away, and the balance with the OK that leads on. The pay-out is saved when the last
/// pick-up lands, which is always before that OK appears.
class EndSequence : public Node {
public:
    EndSequence(Stage& stage, Game& game, const Board& board, Action proceed);

private:
    struct PayOut;

    void pay_out(const PayOut& kind, int count);
    void super_animate_good_job();
    void super_animate_ingredients();
    void super_animate_stats_end();

    Game& game_;
    const Board& board_;
    Action proceed_;
};

}  // namespace zibbo
