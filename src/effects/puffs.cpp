/*
 * Plays brief showers, either from an emitter through `puff` or as two flying pictures through
 * `throw_chunks`. Both helpers make one effect node and remove it once its content has had time to
 * finish. The public functions mainly choose the picture, the particles and the timing.
 */
#include "effects/puffs.h"

#include "effects/parts.h"

namespace zibbo::pb {
namespace {

/// How long a puff stays after its last particle has appeared.
constexpr Seconds kLinger = 1s;

// The node is removed after the delay, the duration and `kLinger` together. It is returned so that
// a caller can run further steps beside these, and they must fit into that time.
Node& puff(const Canvas& canvas, const engine::ParticleConfig& config, const Texture& texture,
           Vec2 centre, Seconds delay, Seconds duration) {
    Node& effect = canvas.begin(centre);
    auto& emitter = effect.add<Emitter>(config, texture);
    effect.timeline()
        .wait(delay)
        .call([&emitter, duration] { emitter.start(duration); })
        .wait(duration + kLinger)
        .then_remove();
    return effect;
}

void throw_chunks(const Canvas& canvas, const Texture& picture, Vec2 centre) {
    Node& effect = canvas.begin(centre);
    engine::Random& random = effect.stage().random();
    for (int i = 0; i < 2; ++i) {
        // The landing point is relative to the centre, as the chunks are children of the effect.
        const Vec2 landing{random.between(-200, 200), random.between(-200, 200)};
        add_image(effect, picture)
            .timeline()
            .to({.through = {landing}, .turning = true, .scale = 0}, 0.75s);
    }
    // Outlasts the 0.75 s flights, which run on the chunks' own timelines.
    effect.timeline().wait(1s).then_remove();
}

}  // namespace

void star_dust(const Canvas& canvas, Vec2 centre, Seconds delay) {
    const Assets& assets = canvas.assets;
    puff(canvas, assets.particles.star_dust, assets.core.particle_star_dust, centre, delay, 1s);
}

void star_dust_shower(const Canvas& canvas, const Rect& area, int count) {
    // The generator comes from the stage, so the layer must be on one already.
    engine::Random& random = canvas.layer.stage().random();
    for (int i = 0; i < count; ++i) {
        const Vec2 centre{random.real(area.min.x, area.max.x), random.real(area.min.y, area.max.y)};
        star_dust(canvas, centre, random.between(1, 50) * 0.01s);
    }
}

void new_splode(const Canvas& canvas, Vec2 centre) {
    const Assets& assets = canvas.assets;
    puff(canvas, assets.particles.splode, assets.core.burst_ring, centre, kAtOnce, 1s);
}

void new_rope_piece(const Canvas& canvas, Vec2 centre) {
    const Assets& assets = canvas.assets;
    puff(canvas, assets.particles.rope, assets.game.rope_piece, centre, kAtOnce, 0.15s);
}

void new_three_delay(const Canvas& canvas, Vec2 foot, Seconds delay, const Handle<Node>& piece) {
    constexpr Seconds kDuration = 0.15s;
    const Assets& assets = canvas.assets;
    Node& effect =
        puff(canvas, assets.particles.particle4, assets.core.particle4, foot, delay, kDuration);
    const Sound sound = effect.stage().random().pick(kMatchSounds);
    // Runs beside the timeline of `puff`. With the fade it ends 0.4 s after the delay, well before
    // the node is removed at 1.15 s.
    Timeline steps = effect.timeline();
    steps.wait(delay)
        .call([&sounds = canvas.sounds, sound] { sounds.play_sound(sound); })
        .to({.scale = 0.5f}, kDuration);
    // An empty handle only leaves out the fade; the sound and the shrinking play all the same.
    if (piece) steps.to(*piece, {.alpha = 0}, 0.25s, ease::sine_out);
}

void fireworks_basic(const Canvas& canvas, Vec2 centre) {
    throw_chunks(canvas, canvas.assets.game.ice_chunk, centre);
}

void fireworks_basic2(const Canvas& canvas, Vec2 centre) {
    throw_chunks(canvas, canvas.assets.game.booger.front(), centre);
}

}  // namespace zibbo::pb
