#include "app/ui/instruction_card.h"

#include "app/ui/widgets.h"
#include "engine/display/stage.h"

namespace zibbo {
namespace {

using Card = Texture CoreSlots::*;

/// The first levels each introduce a rule of their own.
constexpr Card kOrderedCards[] = {
    &CoreSlots::instructions_atomic,
    &CoreSlots::instructions_match4,
    &CoreSlots::instructions_match5,
    &CoreSlots::instructions_match2_blasters,
    &CoreSlots::instructions_match_cookie_blaster,
    &CoreSlots::instructions_ice,
    &CoreSlots::instructions_ice2,
    &CoreSlots::instructions_boogers,
    &CoreSlots::instructions_ropes,
    &CoreSlots::instructions_ingredient,
    &CoreSlots::instructions_free_swap,
    &CoreSlots::instructions_choco_diagonal,
    &CoreSlots::instructions_fire,
    &CoreSlots::instructions_sword,
    &CoreSlots::instructions_zibbo,
    &CoreSlots::instructions_fire,
    &CoreSlots::instructions_bomb,
    &CoreSlots::instructions_cookie_cookie,
    &CoreSlots::instructions_free_swap,
    &CoreSlots::instructions_choco_cookie,
};

constexpr Card kRandomCards[] = {
    &CoreSlots::instructions_bomb,
    &CoreSlots::instructions_fire,
    &CoreSlots::instructions_free_swap,
    &CoreSlots::instructions_sword,
    &CoreSlots::instructions_zibbo,
    &CoreSlots::instructions_boogers,
    &CoreSlots::instructions_ice2,
    &CoreSlots::instructions_cookie_cookie,
    &CoreSlots::instructions_match2_blasters,
    &CoreSlots::instructions_match_cookie_blaster,
    &CoreSlots::instructions_choco_center_bomb,
    &CoreSlots::instructions_choco_cookie,
    &CoreSlots::instructions_choco_horizontal,
    &CoreSlots::instructions_choco_vertical,
    &CoreSlots::instructions_choco_diagonal,
    &CoreSlots::instructions_choco_cross,
};

constexpr Seconds kShowTime = 6s;

Card card_for(int level, engine::Random& random) {
    return level <= std::ssize(kOrderedCards) ? kOrderedCards[level - 1]
                                              : random.pick(kRandomCards);
}

}  // namespace

InstructionCard::InstructionCard(Stage& stage, const CoreSlots& core, int level, Action then)
    : Node(stage) {
    const auto add_backdrop = [&](Blend mode, float turn) {
        Image& backdrop = add_centred(*this, core.fancy_background, kStageCentre);
        backdrop.blend = mode;
        backdrop.set({.scale = 2}).timeline().to({.rotation = turn}, kShowTime);
    };
    add_backdrop(Blend::add, 1.5f);
    add_backdrop(Blend::screen, -1);

    Image& card = add_centred(*this, core.*card_for(level, stage.random()), kStageCentre);
    card.set({.scale = 1.25f});
    timeline().to(card, {.rotation = -0.1f}, 5s, ease::sine_in).to({.alpha = 0}, 0.5s).call([this] {
        visible = false;
    });
    after(kShowTime, [this, then = std::move(then)] {
        remove();
        then();
    });
}

}  // namespace zibbo
