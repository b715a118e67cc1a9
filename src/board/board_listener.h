#pragma once

#include "app/basics.h"
#include "board/rules/listener.h"

namespace zibbo {

/// What the screen around a board hears of it. The counters in `Board::state()` have already
/// changed, and the board has played its cue and shown whatever stays within the board; what flies
/// to a counter is for the counter's owner to show, starting `from` the piece's position. These
/// are called in the middle of a step, so they may read the board but must not change it.
class BoardListener {
public:
    virtual ~BoardListener() = default;

    /// A swap was counted, or moves were added.
    virtual void moves_changed() {}
    /// Once for every scoring piece, whatever its points: one step of a helper's charge.
    virtual void piece_scored() {}
    /// A cell has lost its last layer of ice.
    virtual void ice_cleared() {}
    /// Also past the goal's threshold. A higher `speed` asks for a longer flight.
    virtual void colour_collected(int /*slot*/, Vec2 /*from*/, float /*speed*/) {}
    virtual void item_collected(int /*slot*/, Vec2 /*from*/) {}
    virtual void reward_collected(rules::Reward, Vec2 /*from*/) {}
};

}  // namespace zibbo
