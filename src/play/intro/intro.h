#pragma once

#include "app/basics.h"

namespace zibbo {

class Board;
struct Assets;
struct Progress;

/// The opening of an attempt: at most one banner, the pick-ups of a coin or heart level, the goals
/// and the ice. The board is live under it wherever no veil is up. It removes itself once the last
/// prompt has been dismissed, and may be removed at any moment before.
class Intro : public Node {
public:
    Intro(Stage& stage, const Assets& assets, Board& board, const Progress& player);

private:
    void check_for_level_extras();
    void show_booster_level();
    void show_hard_level();
    void show_coin_level();
    void show_heart_level();
    void show_beginning_stats();
    void ready_the_board();

    const Assets& assets_;
    Board& board_;
    const Progress& player_;
};

}  // namespace zibbo
