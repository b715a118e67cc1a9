/*
 * Draws bolts from one cell to another, either as stretched lightning or as a travelling spark.
 * The lightning bolts share `strike`, which reads their differences from a `Style`: the atomic
 * ones pick theirs from a table by type, and the plain one fills in its own. The spark has a
 * separate sequence but uses the same target copy and end ring. The copy is placed at once, while
 * the sounds and the hit wait for the bolt's delay.
 */
#include "effects/bolts.h"

#include <optional>

#include "effects/parts.h"

namespace zibbo::pb {
namespace {

// Subtracting this from an atomic type gives its index in the style table and in `slots.atomic`:
// 71 becomes 0 and 75 becomes 4.
constexpr int kFirstAtomicType = 71;
/// The codes past the six colours, up to this one, stand for the colour bomb.
constexpr int kLastColourBombType = 12;

/// What differs between the bolts that are drawn as lightning. An empty picture is left out.
struct Style {
    Texture start_ring;
    Colour start_ring_tint;
    Texture lightning;
    Colour lightning_tint;
    Colour struck_tint;
    // Null means no sparks, and `strike` then adds no emitter.
    const engine::ParticleConfig* sparks = nullptr;
    Texture spark;
    Texture end_ring;
    // The ring swells to the peak scale, then goes to the last one while it fades.
    float end_ring_peak = 3.2f;
    float end_ring_last = 1.5f;
    // The fade of the lightning is the last step, so a longer one also keeps the whole effect
    // alive longer.
    Seconds fade = 0.5s;
    // Plays when the delay ends; `pop` follows 0.11 s later, when the end ring has become visible.
    Sound strike;
    Sound pop;
    /// The atomic piece that strikes, which shows itself where it is its own target.
    std::optional<int> atomic_type;
};

// The table is built anew on each call because its entries refer to the loaded pictures. The
// random choice of the first entry is drawn along with it, so a call for any of the types advances
// the generator.
Style atomic_style(const Assets& assets, int atomic_type, engine::Random& random) {
    const GameSlots& game = assets.game;
    // Bound by position, so the names must stay in the order of the colour codes, with orange as
    // type 1.
    const auto& [orange, yellow, green, blue, purple, red] = game.explode;
    const Texture& ring = assets.core.burst_ring;
    const auto* sparks = &assets.particles.lightning_red;
    constexpr Colour kBlue = rgb(0x3366FF);
    constexpr Colour kPurple = rgb(0x9933FF);
    constexpr Colour kGreen = rgb(0x66FF00);
    constexpr Colour kPink = rgb(0xFF3366);

    const Style styles[] = {
        {.start_ring = ring,
         .start_ring_tint = rgb(0xFF3300),
         .lightning = game.lightning_red,
         .sparks = sparks,
         .spark = random.one_in(2) ? orange : game.lightning_red,
         .end_ring = orange,
         .strike = Sound::atomic,
         .pop = Sound::cookie_pop},
        {.start_ring = ring,
         .start_ring_tint = kBlue,
         .lightning = game.lightning_blue,
         .struck_tint = kBlue,
         .sparks = sparks,
         .spark = game.lightning_blue,
         .end_ring = blue,
         .strike = Sound::ice,
         .pop = Sound::ice2},
        {.start_ring = ring,
         .start_ring_tint = kPurple,
         .lightning = game.lightning_blue,
         .lightning_tint = kPurple,
         .struck_tint = kBlue,
         .sparks = sparks,
         .spark = game.lightning_blue,
         .end_ring = purple,
         .strike = Sound::match5,
         .pop = Sound::match6},
        {.start_ring = ring,
         .start_ring_tint = kGreen,
         .lightning = game.lightning_blue,
         .lightning_tint = kGreen,
         .struck_tint = kBlue,
         .sparks = sparks,
         .spark = game.lightning_blue,
         .end_ring = green,
         .strike = Sound::match2,
         .pop = Sound::match7},
        {.start_ring = game.heart,
         .start_ring_tint = kPink,
         .lightning = game.lightning,
         .lightning_tint = kPink,
         .struck_tint = kPink,
         .sparks = &assets.particles.pink,
         .spark = game.heart,
         .fade = 1s,
         .strike = Sound::match1,
         .pop = Sound::match2},
    };
    // The entries must stay in type order, as the type alone selects one: 73 gives index 2, the
    // purple bolt.
    assert(atomic_type >= kFirstAtomicType && atomic_type < kFirstAtomicType + std::ssize(styles));
    Style style = styles[atomic_type - kFirstAtomicType];
    style.atomic_type = atomic_type;
    return style;
}

/// No other piece is struck today, but a bolt must not fail on one.
Texture target_picture(const GameSlots& slots, int type, std::optional<int> atomic_type) {
    if (is_colour(type)) return slots.fruit[type - 1];
    // The colours have returned already, which leaves 7 to 12 for this case.
    if (type > 0 && type <= kLastColourBombType) return slots.cookie_ball;
    // An empty `atomic_type` equals no number, so bolts of a colour bomb never get to this index.
    // For the others the type has passed the range check of `atomic_style`.
    if (type == atomic_type) return slots.atomic[type - kFirstAtomicType];
    return {};
}

Image& add_target_copy(Node& effect, const GameSlots& slots, const Bolt& bolt,
                       std::optional<int> atomic_type) {
    Image& copy =
        add_centred(effect, target_picture(slots, bolt.target_type, atomic_type), bolt.to);
    // The copy is a little smaller than its cell: a spacing of 100 gives a picture of 80 by 80.
    copy.set({.width = 0.8f * bolt.spacing, .height = 0.8f * bolt.spacing});
    return copy;
}

Image& add_end_ring(Node& effect, const Texture& picture, const Bolt& bolt) {
    Image& ring = add_centred(effect, picture, bolt.to);
    ring.set({.width = bolt.spacing / 2, .height = bolt.spacing / 2, .alpha = 0});
    return ring;
}

Image& add_lightning(Node& effect, const Style& style, const Bolt& bolt) {
    const Vec2 way = bolt.to - bolt.from;
    Image& lightning = add_glow(effect, style.lightning, bolt.from);
    lightning.tint = style.lightning_tint;
    // Anchored at the middle of its left edge, the picture starts at `from`, is stretched to the
    // distance and then turned towards `to`. A way of (300, 400) gives a width of 500; a piece
    // that strikes itself gives 0, and so no visible streak.
    lightning.anchor({0, 0.5}).set({.width = way.length(), .rotation = way.angle(), .alpha = 0});
    return lightning;
}

void strike(const Canvas& canvas, const Style& style, const Bolt& bolt) {
    Node& effect = canvas.begin();
    Image& start_ring = add_glow(effect, style.start_ring, bolt.from);
    start_ring.tint = style.start_ring_tint;
    // Starts at once, without waiting for the delay. The main timeline takes at least 1.01 s with
    // a fade of 0.5 s, so this tween can finish before the node is removed.
    start_ring.timeline().to({.scale = 10, .alpha = 0}, 1s, ease::sine_out);

    Image& end_ring = add_end_ring(effect, style.end_ring, bolt);
    end_ring.blend = Blend::add;
    Image& target = add_target_copy(effect, canvas.assets.game, bolt, style.atomic_type);
    Image& lightning = add_lightning(effect, style, bolt);

    Sounds& sounds = canvas.sounds;
    // `style` is copied into the first step because the caller's object is a temporary that is
    // gone before the delay ends. The nodes are held by reference, as they belong to the effect
    // that runs the timeline.
    effect.timeline()
        .wait(bolt.delay)
        .call([&sounds, &effect, &target, style, at = bolt.to] {
            sounds.play_sound(style.strike);
            target.blend = Blend::add;
            target.tint = style.struck_tint;
            if (style.sparks) effect.add<Emitter>(*style.sparks, style.spark, at).start();
        })
        .to(lightning, {.alpha = 1}, 0.01s)
        .to(end_ring, {.alpha = 1}, 0.1s)
        .call([&sounds, pop = style.pop] { sounds.play_sound(pop); })
        .to(end_ring, {.scale = style.end_ring_peak}, 0.25s, ease::sine_in)
        .to(end_ring, {.scale = style.end_ring_last, .alpha = 0}, 0.15s, ease::back_in)
        .to(lightning, {.alpha = 0}, style.fade)
        .then_remove();
}

}  // namespace

void new_lightning_atomic(const Canvas& canvas, int atomic_type, const Bolt& bolt) {
    strike(canvas, atomic_style(canvas.assets, atomic_type, canvas.layer.stage().random()), bolt);
}

void new_lightning_single3(const Canvas& canvas, const Bolt& bolt) {
    // Neither a start ring nor sparks are given, and the end ring stays smaller than that of the
    // atomic bolts.
    strike(canvas,
           {.lightning = canvas.assets.game.lightning,
            .end_ring = canvas.assets.core.burst_ring,
            .end_ring_peak = 1.2f,
            .end_ring_last = 0.5f,
            .strike = Sound::cookie,
            .pop = Sound::cookie_pop},
           bolt);
}

void new_lightning_single(const Canvas& canvas, const Bolt& bolt) {
    constexpr Seconds kTravelTime = 20 * engine::kStep;
    const Assets& assets = canvas.assets;
    Sounds& sounds = canvas.sounds;

    Node& effect = canvas.begin();
    Image& target = add_target_copy(effect, assets.game, bolt, std::nullopt);
    // A node without a picture carries the movement and the emitter follows it, so the flight and
    // the fade of the spark are tweened on separate nodes.
    Node& head = effect.add().set({.position = bolt.from});
    auto& spark = effect.add<Emitter>(assets.particles.test4, assets.core.particle_speed_blast);
    spark.follow(head);
    Image& ring = add_end_ring(effect, assets.core.burst_ring, bolt);

    effect.timeline()
        .wait(bolt.delay)
        .call([&sounds, &spark] {
            sounds.play_sound(Sound::cookie);
            spark.start();
        })
        .wait(engine::kStep)
        .to(head, {.position = bolt.to}, kTravelTime, ease::linear)
        .call([&sounds, &spark, &target, &ring] {
            ring.alpha = 1;
            target.blend = Blend::add;
            // Runs beside the tween of the ring: the spark stops after 0.25 s and has faded after
            // 0.5 s, before the ring's 0.6 s end the effect.
            spark.timeline()
                .wait(0.25s)
                .call([&sounds, &spark] {
                    spark.stop();
                    sounds.play_sound(Sound::cookie_pop);
                })
                .to({.alpha = 0}, 0.25s);
        })
        .to(ring, {.width = 2 * bolt.spacing, .height = 2 * bolt.spacing, .alpha = 0}, 0.6s)
        .then_remove();
}

}  // namespace zibbo::pb
