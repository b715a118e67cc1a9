/*
 * Sends a missile to its target and shows the impact there. The bomb and the sword share
 * `fly_and_flash`; the fire has no flight and plays its flash and flame together, and the cannon
 * uses one emitter for the trail and one for the burst.
 */
#include "effects/projectiles.h"

#include "effects/parts.h"

namespace zibbo::pb {
namespace {

const engine::Pose kFlashSpent{.scale = 20, .alpha = 0};

/// Once the missile has flown, a flash takes its place.
void fly_and_flash(Node& effect, Image& missile, const engine::Pose& flight, engine::Ease pace,
                   const Texture& flash_picture, Vec2 flash_centre) {
    // Made in advance and hidden, so that the moment of impact only has to swap the two
    // visibilities. The flash then takes another second, which makes the effect last 2 s.
    Image& flash = add_glow(effect, flash_picture, flash_centre);
    flash.visible = false;
    effect.timeline()
        .to(missile, flight, 1s, pace)
        .call([&missile, &flash] { std::swap(missile.visible, flash.visible); })
        .to(flash, kFlashSpent, 1s)
        .then_remove();
}

}  // namespace

void new_bomb(const Canvas& canvas, Vec2 centre) {
    Node& effect = canvas.begin();
    // Starts right above the target, so the fall is vertical.
    Image& bomb = add_centred(effect, canvas.assets.game.bonus_bomb, {centre.x, -100});
    fly_and_flash(effect, bomb, {.position = centre}, ease::quad_in,
                  canvas.assets.core.explode_for_bomb, centre);
}

void new_sword_booster2(const Canvas& canvas, Vec2 from, Vec2 foot) {
    constexpr int kBlue = 4;
    Node& effect = canvas.begin();
    Image& sword = add_glow(effect, canvas.assets.core.particle_sword, from);
    // The sword stops 50 above the foot, while the flash opens at the foot itself. The rotation is
    // in radians, a little over one and a half turns.
    fly_and_flash(effect, sword, {.position = foot - Vec2{0, 50}, .rotation = 10}, ease::sine_in,
                  explode_picture(canvas.assets.game, kBlue), foot);
}

void new_fire(const Canvas& canvas, Vec2 foot) {
    constexpr int kOrange = 1;
    Node& effect = canvas.begin(foot);
    Image& flame = add_glow(effect, canvas.assets.game.bonus_fire);
    // Runs on a timeline of its own and ends after 1 s, while the flame goes on rising for 2 s.
    add_glow(effect, explode_picture(canvas.assets.game, kOrange)).timeline().to(kFlashSpent, 1s);
    effect.timeline()
        .to(flame, {.y = by(-350), .scale_x = 2, .scale_y = 10, .alpha = 0}, 2s)
        .then_remove();
}

void new_cannon_fire(const Canvas& canvas, Vec2 mouth, Vec2 centre) {
    const Assets& assets = canvas.assets;
    Node& effect = canvas.begin();
    auto& trail =
        effect.add<Emitter>(assets.particles.cannon_fire3, assets.core.particle_cannon_fire2);
    auto& burst =
        effect.add<Emitter>(assets.particles.splode, assets.core.particle_cannon_fire, centre);
    // An empty node flies the curve and the trail follows it.
    Node& shot = effect.add().set({.position = mouth});
    trail.follow(shot);
    trail.start();
    effect.timeline()
        .to(shot, {.through = {mouth + Vec2{100, -100}, centre}}, 1s)
        .call([&sounds = canvas.sounds, &trail, &burst] {
            sounds.play_sound(Sound::bomb);
            trail.stop();
            // Emits for 0.5 s of the 5.5 s wait that follows, which leaves its last particles 5 s
            // before the node is removed.
            burst.start(0.5s);
        })
        .wait(5.5s)
        .then_remove();
}

}  // namespace zibbo::pb
