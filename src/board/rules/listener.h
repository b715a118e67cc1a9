#pragma once

#include "board/rules/possible_moves.h"
#include "board/rules/state.h"

namespace zibbo::rules {

enum class Blast { horizontal, vertical, cross, diagonal, center_bomb, super_crush };
enum class Reward { heart, coin };

/// Hears what the rules do, as they do it; the base class ignores everything. A cell is where the
/// piece stood when the step began, which is where the player still sees it. Moves are not
/// reported: the grid says where each piece belongs. A listener must not change the state.
class Listener {
public:
    virtual ~Listener() = default;

    /// A refill piece; `stacked` others of the same refill wait under it above its column.
    virtual void piece_added(const Piece&, Cell, int /*stacked*/) {}
    /// Its type, kind, ropes, pick-ups or place in the special queue changed.
    virtual void piece_changed(const Piece&) {}
    virtual void piece_removed(PieceId) {}

    virtual void piece_matched(Cell, PieceType /*colour*/) {}
    /// A long run has made a blaster or, with `Special::star`, a colour bomb.
    virtual void special_earned(Special) {}
    virtual void runs_cleared() {}
    /// The board holds no run to clear; the hint is empty when it holds no move either.
    virtual void move_found(const Hint&) {}
    /// A board without a move has been given a colour bomb.
    virtual void move_granted(Cell) {}

    virtual void blast_fired(Blast, Cell, PieceType /*colour*/) {}
    virtual void piece_blasted(Cell, PieceType /*colour of the blast*/) {}
    virtual void atomic_uncovered(Cell /*side*/) {}
    virtual void sweep_started(Bolt) {}
    virtual void bolt_sent(Bolt, Cell /*from*/, Cell /*to*/, PieceType /*target*/) {}

    virtual void ice_broken(Cell, int /*layers left*/) {}
    virtual void rope_cut(Cell, int /*layers left*/) {}
    /// The cell is the booger's own, or that of the cleared neighbour that wore it down.
    virtual void booger_hit(Cell) {}

    virtual void scored(Cell, int /*points*/) {}
    /// `speed` staggers the flights of the pieces that one step collects.
    virtual void colour_collected(int /*slot*/, Cell, float /*speed*/) {}
    virtual void item_collected(int /*slot*/, Cell) {}
    virtual void reward_collected(Reward, Cell) {}
};

}  // namespace zibbo::rules
