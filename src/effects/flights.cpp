/*
 * Flies pictures of cleared pieces and pickups to a counter, and lets the points rise from where
 * they were earned. Most flights follow a curve from `swoop`, while an ingredient goes straight
 * and throws dust at both ends. Each effect sits in a node that its timeline removes after the
 * last tween.
 */
#include "effects/flights.h"

#include "effects/parts.h"
#include "effects/puffs.h"

namespace zibbo::pb {
namespace {

// Goal icons are given by their top-left corner, so half of this leads to the centre.
constexpr Vec2 kIconSize{100, 100};

/// Rises by `swing` over the first third of the way towards `end`, and dips as far by the second.
std::vector<Vec2> swoop(Vec2 start, Vec2 end, float swing, Vec2 landing) {
    // Both bends are measured from the height of the start, whatever the height of the end. From
    // (0, 0) to (300, 600) with a swing of 100 they lie at (100, -100) and (200, 100).
    const float third = (end.x - start.x) / 3;
    return {start + Vec2{third, -swing}, start + Vec2{2 * third, swing}, landing};
}

struct Pickup {
    const Texture& picture;
    float swell;
    Seconds swell_time;
    float landing_size;
};

void collect(const Canvas& canvas, const Pickup& pickup, Vec2 foot, Vec2 end) {
    Node& effect = canvas.begin();
    Image& image = add_centred(effect, pickup.picture, foot);
    effect.timeline()
        .to(image, {.scale = pickup.swell}, pickup.swell_time, ease::sine_out)
        .to(image,
            {.through = swoop(foot, end, 100, end + Vec2{50, 100}),
             .width = pickup.landing_size,
             .height = pickup.landing_size,
             .alpha = 0},
            0.75s, ease::sine_out)
        .then_remove();
}

}  // namespace

void new_fruit(const Canvas& canvas, Vec2 foot, Vec2 icon, int type, float speed) {
    Node& effect = canvas.begin();
    const auto& fruits = canvas.assets.game.fruit;
    Image& fruit = add_centred(effect, is_colour(type) ? fruits[type - 1] : fruits[0], foot);
    fruit.set({.width = kIconSize.x, .height = kIconSize.y});

    // Only the two bends are shifted, each by one random amount on both axes, so pieces take
    // different ways but meet at the centre of the icon.
    std::vector<Vec2> way = swoop(foot, icon, 200, icon + kIconSize / 2);
    for (Vec2& bend : std::span(way).first(2))
        bend += Vec2{1, 1} * effect.stage().random().real(-50, 50);

    // A speed of 0 flies for 0.85 s and a speed of 5 for 1.35 s.
    effect.timeline()
        .to(fruit, {.through = std::move(way), .width = 80, .height = 80},
            (speed + 1) * 0.1s + 0.75s, ease::sine_out)
        .call([&sounds = canvas.sounds] { sounds.play_sound(Sound::cookie_pop); })
        .to(fruit, {.scale = 0, .alpha = 0}, 0.5s, ease::sine_in)
        .then_remove();
}

void new_ingredient(const Canvas& canvas, Vec2 foot, Vec2 icon, int type) {
    constexpr Vec2 kDustReach{200, 200};
    constexpr int kPuffs = 4;
    Node& effect = canvas.begin();
    // The dust gets a child of the effect as its layer, so its puffs are removed with the effect.
    // The second shower needs up to 2.5 s, and the wait of 3 s at the end leaves time for it.
    const Canvas dust{effect.add(), canvas.assets, canvas.sounds};
    Image& item = add_centred(effect, canvas.assets.game.piece3.at(type - 1), foot);
    item.set({.scale = 0});
    effect.timeline()
        .wait(0.1s)
        .call([=] {
            star_dust_shower(dust, {foot - kDustReach, foot + kDustReach}, kPuffs);
        })
        .to(item, {.scale = 2}, 1s, ease::bounce_out)
        .to(item, {.position = icon + kIconSize / 2, .scale = 1.5f}, 0.5s, ease::sine_in)
        .call([=] { star_dust_shower(dust, Rect::at(icon, kIconSize), kPuffs); })
        .to(item, {.scale = 1}, 0.25s, ease::back_in)
        .to(item, {.alpha = 0}, 0.25s)
        .wait(3s)
        .then_remove();
}

void new_collect_heart(const Canvas& canvas, Vec2 foot, Vec2 end, float spacing) {
    collect(canvas, {canvas.assets.game.heart, 2, 0.75s, spacing}, foot, end);
}

void new_collect_coin(const Canvas& canvas, Vec2 foot, Vec2 end) {
    collect(canvas, {canvas.assets.core.coin, 1, 0.05s, kIconSize.x}, foot, end);
}

void new_points(const Canvas& canvas, Vec2 foot, int points) {
    constexpr int kFewest = 100;
    constexpr int kStride = 50;
    const auto& pictures = canvas.assets.game.points;
    const int index = (points - kFewest) / kStride;
    // 100 gives index 0 and 150 gives 1. The remainder rejects 125, which would round down to 0,
    // and the lower bound rejects 50, whose index would be -1.
    if (points < kFewest || points % kStride != 0 || index >= std::ssize(pictures)) return;

    Node& effect = canvas.begin(foot);
    add_centred(effect, pictures[index], {}).set({.scale = 0.75f});
    effect.timeline().to({.y = by(-100), .alpha = 0}, 1s, ease::back_in).then_remove();
}

}  // namespace zibbo::pb
