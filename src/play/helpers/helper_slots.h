#pragma once

#include <vector>

#include "app/basics.h"

namespace zibbo {

class Board;
struct Assets;

/// The nine Zibbos left of the board. Those that the player has freed are charged one after
/// another, the last freed first; a full bar turns into a button that spends that Zibbo's power,
/// once in an attempt.
class HelperSlots : public Node {
public:
    /// The powers play in `arena`, which lies above the board.
    HelperSlots(Stage& stage, const Assets& assets, Board& board, Node& arena, int level);

    /// One step of charge.
    void add_score_zibbo();

private:
    struct Slot {
        Node& stand;
        Clip& wave;
        Node& life_bar;
        Node& green_bar;
    };

    Slot add_slot(int index, bool freed);
    void unlock_zibbo(int index);
    void unlock_zibbo_animation(Vec2 from);
    void activate_zibbo(int index);

    const Assets& assets_;
    Board& board_;
    Node& arena_;
    Node& stands_ = add();
    Node& star_streams_ = add();
    Node& waves_ = add();
    Node& controls_ = add();
    std::vector<Slot> slots_;
    /// The slots below this index are still to be charged, the highest of them now.
    int bars_to_fill_;
    /// The width of the bar that is charging.
    double charge_;
};

}  // namespace zibbo
