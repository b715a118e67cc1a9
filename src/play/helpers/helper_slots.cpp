/*
 * Lays out the helper slots and charges them one at a time from scored pieces. Each call to
 * add_score_zibbo widens the current bar until it is full; the next call unlocks that slot and
 * moves on to the one below it. Unlocking replaces the bar with a stream of stars and a button. A
 * tap on the button starts a HelperPower in the arena, which borrows the slot's own stand and wave
 * clip for its act.
 */
#include "play/helpers/helper_slots.h"

#include "engine/display/stage.h"
#include "engine/particles/emitter.h"
#include "play/helpers/powers.h"
#include "play/parts.h"

namespace zibbo {
namespace {

constexpr PerZibbo<Vec2> kSlotPositions{{{200, 340},
                                         {330, 340},
                                         {200, 470},
                                         {330, 470},
                                         {200, 600},
                                         {330, 600},
                                         {200, 730},
                                         {330, 730},
                                         {330, 860}}};

// Both limits are widths of the green bar, so an empty bar still shows a sliver.
constexpr double kEmptyBar = 10;
constexpr double kFullBar = 100;
/// Boards with larger cells have fewer pieces to score with, so each step counts for more.
constexpr double kSpacingPerCharge = 200;

}  // namespace

HelperSlots::HelperSlots(Stage& stage, const Assets& assets, Board& board, Node& arena, int level)
    : Node(stage),
      assets_(assets),
      board_(board),
      arena_(arena),
      bars_to_fill_(zibbos_freed_at(level)),
      charge_(kEmptyBar) {
    for (int index = 0; index < kWorldCount; ++index)
        slots_.push_back(add_slot(index, index < bars_to_fill_));

    // A wave shows only on a Zibbo who is out of its slot, and never on the last.
    engine::Random& random = stage.random();
    // The interval is drawn once and then stays: a draw of 3 means a wave every 3 seconds. The
    // slot is drawn anew each time.
    every(random.between(1, 5) * 1s,
          [this, &random] { slots_.at(random.between(0, kWorldCount - 2)).wave.play_once(); });
}

HelperSlots::Slot HelperSlots::add_slot(int index, bool freed) {
    const GameSlots& slots = assets_.game;
    const Vec2 at = kSlotPositions.at(index);
    Node& stand = freed ? add_image(stands_, slots.zibbo_stand.at(index), at + Vec2{15, 0})
                        : add_image(stands_, slots.zibbo_cage.at(index), at);

    auto& wave = waves_.add<Clip>(slots.zibbo_game_wave.at(index), 15);
    wave.position = at;
    // Stays hidden until a power brings the Zibbo out of its slot.
    wave.visible = false;

    Node& life_bar = add_image(controls_, slots.life_bar_backing, at + Vec2{11, 100});
    Node& green_bar = add_image(life_bar, slots.life_bar_green).set({.width = kEmptyBar});
    return {stand, wave, life_bar, green_bar};
}

void HelperSlots::add_score_zibbo() {
    // Either no Zibbo has been freed or every freed one has had its charge.
    if (bars_to_fill_ == 0) return;
    if (charge_ < kFullBar) {
        // With a spacing of 100 each call adds 0.5. The bar goes from 10 to 100 in 180 calls, and
        // the 181st unlocks the slot.
        charge_ += board_.geometry().spacing() / kSpacingPerCharge;
        slots_.at(bars_to_fill_ - 1).green_bar.set({.width = charge_});
    } else {
        charge_ = kEmptyBar;
        // The lowered count is the index of the slot that has just filled. With three to fill,
        // slot 2 is unlocked, the count is 2, and slot 1 charges next.
        unlock_zibbo(--bars_to_fill_);
    }
}

void HelperSlots::unlock_zibbo(int index) {
    const Slot& slot = slots_.at(index);
    const GameSlots& slots = assets_.game;
    slot.life_bar.visible = false;

    // The hidden wave clip supplies the position and size from which the centre of the slot is
    // worked out.
    auto& stream =
        star_streams_.add<Emitter>(assets_.particles.zibbo_stars2, assets_.core.falling_star,
                                   slot.wave.position + slot.wave.size() / 2);
    stream.start();

    const Vec2 corner = kSlotPositions.at(index) + Vec2{-15, 65};
    Button& button = add_button(controls_,
                                {slots.btn_activate_up, slots.btn_activate_down,
                                 slots.btn_activate_over, /*pressed_scale=*/1, /*hover_scale=*/1},
                                corner + slots.btn_activate_up.size() / 2);
    button.on_tap([this, index, &button, &stream] {
        board_.cues().play_sound(Cue::click);
        // Together with bars_to_fill_, which only ever goes down, this limits each power to a
        // single use.
        button.remove();
        stream.stop();
        activate_zibbo(index);
    });
    unlock_zibbo_animation(corner + Vec2{75, 0});
}

void HelperSlots::unlock_zibbo_animation(Vec2 from) {
    board_.cues().play_sound(Cue::zibbo);
    auto& burst =
        board_.canvas().layer.add<Emitter>(assets_.particles.zibbo_stars, assets_.core.star, from);
    burst.blend = Blend::add;
    burst.start(1s);
    // The wait runs alongside the burst of one second and leaves its stars two more seconds before
    // the emitter goes.
    burst.timeline().wait(3s).then_remove();
}

void HelperSlots::activate_zibbo(int index) {
    add_image(controls_, assets_.game.green_check, kSlotPositions.at(index) + Vec2{86, 71})
        .set({.scale = 0.5f});
    const Slot& slot = slots_.at(index);
    // The power moves these very nodes, not copies, and has to leave them as it found them.
    arena_.add<HelperPower>(assets_, board_, Helper{index, slot.stand, slot.wave});
}

}  // namespace zibbo
