/*
 * Plays a booster's effect on the tapped piece and applies it to the board when the effect lands.
 * Fire and sword share fly, which runs the landing and then done; the bomb uses a timer of its
 * own. A strike that has nothing to do returns early, but still calls done, since the booster's
 * owner waits for it.
 */
#include "play/boosters/strikes.h"

#include "effects/projectiles.h"
#include "engine/particles/emitter.h"
#include "play/parts.h"

namespace zibbo {
namespace {

constexpr Vec2 kButtonCentre{50, 50};

/// Sends flames from the button to the target's cell.
void fly(const Strike& strike, const engine::ParticleConfig& flames, Seconds time, Action land) {
    const Vec2 start = strike.button + kButtonCentre;
    Node& flight = strike.canvas.begin();
    // An empty node makes the journey, and the emitter follows it to leave the trail.
    Node& carrier = flight.add().set({.position = start});
    auto& trail =
        flight.add<Emitter>(flames, strike.canvas.assets.core.particle_booster_fire, start);
    trail.follow(carrier);
    trail.start();
    // The flight heads for the cell that was tapped, while the landing goes by the piece's id.
    // Done comes after the landing, so the board has been hit before the booster is cleared away.
    flight.timeline()
        .to(carrier, {.position = strike.board.geometry().centre_of(strike.target.cell)}, time,
            ease::sine_in)
        .call(std::move(land))
        .call(strike.done)
        .then_remove();
}

}  // namespace

void run_fire_animation(const Strike& strike) {
    const rules::Grid& grid = strike.board.state().grid;
    const Cell cell = strike.target.cell;
    if (grid.ice(cell) == 0 && !grid[cell].is_booger()) return strike.done();

    fly(strike, strike.canvas.assets.particles.booster_fire, 0.5s, [strike] {
        strike.board.cues().play_sound(Cue::fire1);
        pb::new_fire(strike.canvas, whereabouts(strike.board, strike.target));
        strike.board.apply_fire(strike.target.id);
    });
}

void run_sword_animation(const Strike& strike) {
    Board& board = strike.board;
    board.cues().play_sound(Cue::sword);
    if (!board.state().grid[strike.target.cell].is_tied()) {
        strike.refund();
        return strike.done();
    }

    fly(strike, strike.canvas.assets.particles.particle4, 1s,
        [&board, id = strike.target.id] { board.apply_sword(id); });
    pb::new_sword_booster2(strike.canvas, strike.button,
                           board.geometry().position_of(strike.target.cell));
}

void run_bomb_animation(const Strike& strike) {
    pb::new_bomb(strike.canvas, strike.board.geometry().centre_of(strike.target.cell));
    // The strike is captured by value because this call has returned long before the second is
    // over.
    strike.canvas.layer.after(1s, [strike] {
        strike.board.cues().play_sound(Cue::bomb);
        strike.board.apply_bomb(strike.target.id);
        strike.done();
    });
}

}  // namespace zibbo
