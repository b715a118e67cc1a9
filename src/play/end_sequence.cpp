/*
 * Plays the steps after a won level as a chain in which each one starts the next from a callback.
 * The constructor enters it at the pay-out if there are coins or hearts to give, and otherwise at
 * the praise. The sweep over the board and the second banner start together, and that banner leads
 * to the closing panel. The panel's OK calls the proceed action that the owner passed in.
 */
#include "play/end_sequence.h"

#include "app/game.h"
#include "engine/display/stage.h"
#include "play/banners.h"
#include "play/parts.h"

namespace zibbo {

struct EndSequence::PayOut {
    rules::Reward reward;
    Cue cue;
    /// Its counter in the top bar.
    Vec2 landing;
    // A pointer to member, so that the same pay_out can credit either coins or lives.
    int Progress::*balance;
};

EndSequence::EndSequence(Stage& stage, Game& game, const Board& board, Action proceed)
    : Node(stage), game_(game), board_(board), proceed_(std::move(proceed)) {
    const rules::State& state = board.state();
    if (state.won_coins > 0) {
        pay_out({rules::Reward::coin, Cue::coin, {800, 100}, &Progress::coins}, state.won_coins);
    } else if (state.won_lives > 0) {
        pay_out({rules::Reward::heart, Cue::heart, {1020, 100}, &Progress::lives}, state.won_lives);
    } else {
        super_animate_good_job();
    }
}

// Needs a count of at least 1, which the constructor checks; with none, there would be no flight
// to hang the next step on.
void EndSequence::pay_out(const PayOut& kind, int count) {
    game_.top_bar.show();
    Timeline flight;
    for (int number = 1; number <= count; ++number) {
        flight = add_centred(*this, picture_of(game_.assets, kind.reward), {1600, 900})
                     .set({.scale = 0.5f, .alpha = 0})
                     .timeline();
        // The starts are half a second apart and each trip takes 1.5 seconds, so the flights
        // overlap. The third waits 1.5 seconds, reaches the centre at 2.25 and lands at 3.
        flight.wait(number * 0.5s)
            .to({.position = kStageCentre, .scale = 1.5f, .alpha = 1}, 0.75s, ease::back_out)
            .call([this, kind] {
                pb::star_dust(board_.canvas(), kStageCentre);
                board_.cues().play_sound(kind.cue);
            })
            .to({.position = kind.landing, .scale = 0.5f, .alpha = 0}, 0.75s, ease::back_in)
            .call([this, kind] {
                // Each landing credits a single unit, so the counter climbs in step with the
                // pictures. The sum saturates instead of overflowing.
                int& balance = game_.player.*kind.balance;
                balance = saturating_add(balance, 1);
                game_.top_bar.update();
            });
    }
    // By now flight is the timeline of the last pick-up, which has the longest wait, so all the
    // others have been credited when this runs.
    flight.call([this] {
        // Stores everything, and ends the wait for a life if the hearts have made the set full.
        game_.life_timer.store_lives(0);
        super_animate_good_job();
    });
}

void EndSequence::super_animate_good_job() {
    show_banner(*this, game_.assets, board_, kGoodJobBanner, [this] {
        super_animate_ingredients();
        show_banner(*this, game_.assets, board_, kLevelUpBanner,
                    [this] { super_animate_stats_end(); });
    });
}

void EndSequence::super_animate_ingredients() {
    const rules::Grid& grid = board_.state().grid;
    for (const Cell cell : grid.cells()) {
        const Seconds delay = cell == Cell{} ? 1s : Seconds(stage().random().real(0.1f, 3));
        // There may be no sprite for a cell. The puff still plays there, with an empty handle.
        Node* piece = board_.sprite_of(grid[cell].id);
        // A bomb that lands after the pass leaves a special pulsing, which would undo the fade.
        if (piece) piece->stop_tweens();
        pb::new_three_delay(board_.canvas(), board_.geometry().position_of(cell), delay,
                            piece ? Handle<Node>(*piece) : Handle<Node>());
    }
}

void EndSequence::super_animate_stats_end() {
    game_.top_bar.hide();
    const CoreSlots& core = game_.assets.core;
    const Texture& panel = game_.assets.game.prompt_stats_end;
    Image& prompt = add_centred(*this, panel, below_stage(panel));
    // The balance is read only now, when the pay-out is already in it.
    add_number(prompt, core, number_box({310, 305}), game_.player.coins);
    add_ok_button(prompt, core, {340, 555}).on_tap([this] {
        board_.cues().play_sound(Cue::click);
        proceed_();
    });
    prompt.timeline().to({.y = kStageCentre.y}, 1.5s, ease::elastic_out);
}

}  // namespace zibbo
