/*
 * Alternates two clips laid over each other, of which one is visible and playing at a time. Each
 * clip has an action on its last frame that draws the next mood, so the cage keeps itself going
 * without a timer. Freeing runs on the cage's own timeline and ends by removing the cage.
 */
#include "screens/map/cage.h"

#include "app/ui/widgets.h"
#include "engine/display/clip.h"
#include "engine/display/stage.h"
#include "engine/particles/emitter.h"

namespace zibbo::map {
namespace {

/// Top-left corners.
constexpr PerZibbo<Vec2> kCagePlaces{{{231, 80},
                                      {205, -1410},
                                      {893, -2272},
                                      {552, -3918},
                                      {1200, -5526},
                                      {448, -6600},
                                      {153, -8321},
                                      {380, -9520},
                                      {728, -11350}}};

constexpr int kLastShakeFrame = 9;
constexpr int kLastSadFrame = 19;

}  // namespace

Cage::Cage(Stage& stage, const Assets& assets, int world)
    : Node(stage),
      assets_(assets),
      shake_(add<Clip>(assets.map.cage_shake[world - 1], 30)),
      sad_(add<Clip>(assets.map.cage_sad[world - 1], 10)) {
    position = kCagePlaces[world - 1];
    shake_.set_frame_action(kLastShakeFrame, [this] { pick_mood(); });
    sad_.set_frame_action(kLastSadFrame, [this] { pick_mood(); });
    // Only the visible clip plays. The hidden one would otherwise reach its last frame too and
    // draw a mood out of turn.
    shake_.play();
    sad_.visible = false;
}

// Rattling is drawn one time in three but is short: frames 1 to 9 at 30 a second take about 0.27s,
// against 1.8s for 1 to 19 at 10. The cage thus rattles for about 7% of the time.
void Cage::pick_mood() {
    shake_.visible = stage().random().one_in(3);
    sad_.visible = !shake_.visible;
    (shake_.visible ? sad_ : shake_).stop();
    Clip& shown = shake_.visible ? shake_ : sad_;
    shown.set_frame(1);
    shown.play();
}

// The centre is in the coordinates of the cage's parent, so `front` must share that origin. The
// words grow until 2.1s, then words and cage fade together, and `freed` runs at about 2.6s, just
// before the cage is removed.
void Cage::free_zibbo(Node& front, Action freed) {
    const Vec2 centre = position + bounds().centre();
    auto& dust = front.add<Emitter>(assets_.particles.dust, assets_.core.particle_dust, centre);
    Image& words = add_centred(front, assets_.map.words_freed, centre - Vec2{0, 100});
    words.set({.scale = 0});

    timeline()
        .wait(0.1s)
        .call([&dust] { dust.start(); })
        .to(words, {.scale = 0.5f}, 2s, ease::elastic_out)
        .call([&dust] { dust.stop(); })
        .to(words, {.scale = 0.75f, .alpha = 0}, 0.5s)
        .and_also()
        .to({.alpha = 0}, 0.5s, ease::sine_out)
        .call([&words] { words.remove(); })
        .call(std::move(freed))
        .then_remove();
}

}  // namespace zibbo::map
