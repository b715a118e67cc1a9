#pragma once

#include "board/board_input.h"
#include "board/board_listener.h"
#include "board/board_picture.h"
#include "board/board_setup.h"
#include "board/chocolate_tiles.h"
#include "board/cues.h"
#include "board/hints.h"
#include "board/presenter.h"
#include "board/step_driver.h"

namespace zibbo {

class Game;

/// The playable board of one attempt, in stage coordinates: `holder.add<Board>(game, setup, hud)`.
/// From its first frame on it takes touches (until `touchable` is cleared) and plays every swap
/// through to rest by itself, ahead of any frame handler that is registered after it was made. It
/// neither wins nor loses: the screen asks. Everything it has started ends with it.
class Board : public Node {
public:
    /// The listener must outlive the board, and is not called before the first frame or touch.
    Board(Stage& stage, Game& game, const BoardSetup& setup, BoardListener& listener);

    /// Grid, goals, score, moves and pick-ups. Choose pieces with `state().grid.select(...)`.
    const rules::State& state() const { return state_; }
    const BoardGeometry& geometry() const { return picture_.geometry(); }
    /// The piece's picture, which may be on its way to its cell; null once the piece has gone.
    Node* sprite_of(rules::PieceId id) const { return picture_.sprite_of(id); }
    /// For effects among the pieces: over those that are there, under the next refill.
    const Canvas& canvas() const { return canvas_; }
    const Cues& cues() const { return cues_; }
    /// For every draw that changes how the game goes, so that one seed gives one game.
    rules::Random& random() { return state_.random; }

    /// Nothing moves, pauses or is queued: only now can the player swap.
    bool is_at_rest() const { return driver_.is_at_rest(); }
    /// While it is off nothing starts to move and no step begins.
    void set_running(bool running) { driver_.set_running(running); }
    void add_moves(int moves);
    /// Takes no more touches, and puts away all that invites one: hints, selector and price bubble.
    void close();

    /// Marks the move found last, at first the starting hint, unless play has made it void.
    void show_hint() { hints_.show_hint(); }
    void stop_hint() { hints_.stop_hint(); }

    /// Until a touch on a piece ends, the board takes no other input; that piece is the target.
    void await_target(BoardInput::TargetHandler chosen) { input_.await_target(std::move(chosen)); }
    /// The next swap that would be taken back stands instead, counts a move and calls `used`.
    void allow_free_swap(Action used) { free_swap_ = std::move(used); }

    // These may be called at any moment, and do nothing to a piece that has gone or is unfit (see
    // rules/interventions.h). Each brings the cues and chunks of the layers that it breaks.

    /// A blaster's kind, or `Special::star` for a colour bomb.
    void convert(rules::PieceId id, rules::Special kind);
    /// The piece carries a coin or a heart from now on, and shows it in its corner.
    void give_reward(rules::PieceId id, rules::Reward reward);
    void apply_fire(rules::PieceId id);
    void apply_sword(rules::PieceId id);
    /// Also starts a resolution step if the board is still.
    void apply_bomb(rules::PieceId id);
    void apply_cannon(rules::Target target);

private:
    bool try_swap(rules::Swap swap);

    rules::State state_;
    BoardListener& listener_;
    Cues cues_;
    BoardPicture& picture_;
    Hints& hints_;
    Canvas canvas_;
    Presenter presenter_;
    StepDriver driver_;
    ChocolateTiles& chocolate_;
    BoardInput& input_;
    Action free_swap_;
};

}  // namespace zibbo
