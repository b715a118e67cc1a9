#pragma once

#include "play/game_screen.h"
#include "support/scripted_player.h"

namespace zibbo::test {

/// A scripted player at a level that is on the stage. It reads the board, and acts by touch alone.
class LevelPlayer {
public:
    LevelPlayer(ScriptedPlayer& player, const GameScreen8Blasters& screen)
        : player_(player), screen_(screen) {}

    const Board& board() const { return screen_->board(); }
    const rules::State& state() const { return board().state(); }
    bool is_in_play() const { return screen_ && screen_->is_in_play(); }

    /// Sits out the banners, and presses the OK of each prompt.
    void dismiss_intro();

    /// These two take no time.
    void tap(Cell cell) { player_.tap(board().geometry().centre_of(cell)); }
    void swap(rules::Swap swap);

    /// Waits for the board to come to rest.
    void settle();
    void play(rules::Swap swap);
    /// Plays the last of the available swaps, which tends to lie low and to stir up the most.
    void play_any_move();
    /// Plays such moves until a helper's button shows.
    void charge_a_helper();

private:
    ScriptedPlayer& player_;
    Handle<const GameScreen8Blasters> screen_;
};

}  // namespace zibbo::test
