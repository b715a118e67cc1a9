/*
 * Plays short flashes by scaling and fading pictures, or a burst of particles, around a point.
 * Each function begins one effect node, hangs its parts on it and queues the tweens; the node's
 * own timeline ends by removing it, and the parts go with it. A part that runs on a timeline of
 * its own must therefore finish no later than the node's.
 */
#include "effects/blasts.h"

#include <numbers>
#include <vector>

#include "effects/parts.h"

namespace zibbo::pb {
namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;

// The beam grows along its own x axis and the rotation turns that axis, so the same tweens serve
// rows and columns.
void line_blast(const Canvas& canvas, Vec2 centre, int type, float angle) {
    Node& effect = canvas.begin(centre);
    Image& beam = add_glow(effect, explode_picture(canvas.assets.game, type));
    beam.set({.scale_y = 0.5f, .rotation = angle});
    effect.timeline()
        .to(beam, {.scale_x = 15}, 0.5s)
        .to(beam, {.scale_x = 12, .scale_y = 0, .alpha = 0}, 0.25s)
        .then_remove();
}

}  // namespace

void new_three_skinny(const Canvas& canvas, Vec2 centre, int type) {
    Node& effect = canvas.begin(centre);
    Image& exploder = add_glow(effect, explode_picture(canvas.assets.game, type));
    exploder.set({.scale = 0});
    // Fades beside the coloured picture and is gone after 0.5 s, within the 0.75 s that the effect
    // lasts.
    add_centred(effect, canvas.assets.game.explode_white_for_pb, {})
        .timeline()
        .to({.alpha = 0}, 0.5s);
    effect.timeline()
        .to(exploder, {.scale = 1.75f}, 0.25s, ease::sine_out)
        .to(exploder, {.scale = 1, .alpha = 0}, 0.5s, ease::sine_in)
        .then_remove();
}

void new_horizontal_blast(const Canvas& canvas, Vec2 centre, int type) {
    line_blast(canvas, centre, type, 0);
}

void new_vertical_blast(const Canvas& canvas, Vec2 centre, int type) {
    line_blast(canvas, centre, type, kQuarterTurn);
}

void new_diagonal_blast(const Canvas& canvas, Vec2 centre, int type) {
    Node& effect = canvas.begin(centre);
    const Texture& picture = explode_picture(canvas.assets.game, type);
    // The arms grow along y and are turned an eighth of a turn to either side, which makes them
    // cross. They take 0.75 s, just as long as the flash whose end removes the node.
    const auto add_arm = [&](float angle, Blend blend) {
        Image& arm = add_centred(effect, picture, {});
        arm.blend = blend;
        arm.set({.scale_x = 0.5f, .rotation = angle})
            .timeline()
            .to({.scale_y = 20}, 0.5s)
            .to({.scale_y = 25, .alpha = 0}, 0.25s);
    };
    add_arm(kQuarterTurn / 2, Blend::add);
    add_arm(-kQuarterTurn / 2, Blend::normal);

    Image& flash = add_glow(effect, picture);
    effect.timeline().to(flash, {.scale = 3}, 0.5s).to(flash, {.alpha = 0}, 0.25s).then_remove();
}

void new_center_blast(const Canvas& canvas, Vec2 centre) {
    Node& effect = canvas.begin(centre);
    const Assets& assets = canvas.assets;
    effect.add<Emitter>(assets.particles.center_bomb, assets.core.particle_center_bomb).start();
    // The node goes after 0.65 s, whether or not the emitter has run out.
    effect.timeline().to({.scale = 5}, 0.5s).to({.scale = 0, .alpha = 0}, 0.15s).then_remove();
}

void new_choco_splode(const Canvas& canvas, Vec2 centre) {
    constexpr int kRainbow[] = {6, 1, 2, 3, 4, 5};
    Node& effect = canvas.begin(centre);
    std::vector<Node*> rings;
    for (const int type : kRainbow) {
        Image& ring = add_glow(effect, explode_picture(canvas.assets.game, type));
        rings.push_back(&ring.set({.scale = 0}));
    }
    // The rings set off 0.15 s apart, so the sixth starts 0.75 s after the first.
    effect.timeline()
        .stagger(rings, 0.15s, {.scale = 5, .alpha = 0}, 0.75s, ease::sine_out)
        .then_remove();
}

}  // namespace zibbo::pb
