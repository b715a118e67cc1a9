/*
 * Receives the events of the rules through the listener interface and routes them to the picture,
 * the effects, the cues, the hints and the screen. The overrides are private, so they are reached
 * through the base class and not called on a presenter directly. It keeps no record of the game,
 * only the places to draw on and references to the objects it drives.
 */
#pragma once

#include "board/board_listener.h"
#include "board/board_picture.h"
#include "board/cues.h"
#include "board/hints.h"
#include "board/rules/listener.h"
#include "effects/canvas.h"

namespace zibbo {

/// Turns what the rules report into sprites, effects, sound cues and hints, and passes on to the
/// screen what its counters need. It decides nothing.
class Presenter final : public rules::Listener {
public:
    // The canvases are copied, but the other arguments are held by reference and must outlive the
    // presenter.
    Presenter(const Canvas& canvas, const Canvas& foreground, BoardPicture& picture, Hints& hints,
              const Cues& cues, BoardListener& screen)
        : canvas_(canvas),
          foreground_(foreground),
          picture_(picture),
          hints_(hints),
          cues_(cues),
          screen_(screen) {}

private:
    // The refill counts `stacked` up from the bottom of each column, starting at 0 for the lowest
    // new piece.
    void piece_added(const rules::Piece& piece, Cell cell, int stacked) override;
    void piece_changed(const rules::Piece& piece) override;
    void piece_removed(rules::PieceId id) override;

    void piece_matched(Cell cell, rules::PieceType colour) override;
    void special_earned(rules::Special kind) override;
    void runs_cleared() override;
    void move_found(const rules::Hint& hint) override;
    void move_granted(Cell cell) override;

    void blast_fired(rules::Blast blast, Cell cell, rules::PieceType colour) override;
    // A blast passes the colour of its centre piece here, not that of the piece hit, so the whole
    // pattern bursts in one colour.
    void piece_blasted(Cell cell, rules::PieceType colour) override;
    void atomic_uncovered(Cell side) override;
    void sweep_started(rules::Bolt bolt) override;
    void bolt_sent(rules::Bolt bolt, Cell from, Cell to, rules::PieceType target) override;

    void ice_broken(Cell cell, int layers_left) override;
    void rope_cut(Cell cell, int layers_left) override;
    void booger_hit(Cell cell) override;

    void scored(Cell cell, int points) override;
    void colour_collected(int slot, Cell cell, float speed) override;
    // The slot is the index of the goal in the state's list.
    void item_collected(int slot, Cell cell) override;
    void reward_collected(rules::Reward reward, Cell cell) override;

    // Half a cell above position_of: with a spacing of 60 it lies 30 higher.
    Vec2 centre_of(Cell cell) const { return picture_.geometry().centre_of(cell); }
    Vec2 position_of(Cell cell) const { return picture_.geometry().position_of(cell); }

    Canvas canvas_;
    /// For points and chunks, which the glare of later effects would wash out.
    Canvas foreground_;
    BoardPicture& picture_;
    Hints& hints_;
    const Cues& cues_;
    BoardListener& screen_;
};

}  // namespace zibbo
