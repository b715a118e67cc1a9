#pragma once

#include <array>
#include <string_view>

#include "app/assets/slots.h"
#include "play/boosters/strikes.h"

namespace zibbo {

struct BoosterKind {
    Texture GameSlots::*icon;
    Texture GameSlots::*bubble;
    int price;
    /// The level that announces it, and from which its button shows no lock.
    int level;
    std::string_view instruction;
    /// What it does to the piece that is tapped. The hand has none: it waits for a swap.
    void (*strike)(const Strike&);
};

/// In the order of the buttons.
inline constexpr std::array<BoosterKind, 4> kBoosterKinds{{
    {&GameSlots::bonus_fire, &GameSlots::booster_fire_prompt, kBoosterCosts[0], kBoosterLevels[0],
     "Tap any tile to clear a layer of ice!", run_fire_animation},
    {&GameSlots::bonus_swords, &GameSlots::booster_sword_prompt, kBoosterCosts[1],
     kBoosterLevels[1], "Tap any rope tile to cut the ropes!", run_sword_animation},
    {&GameSlots::bonus_hand, &GameSlots::booster_hand_prompt, kBoosterCosts[2], kBoosterLevels[2],
     "Swipe to swap any two moveable tiles!", nullptr},
    {&GameSlots::bonus_bomb, &GameSlots::booster_bomb_prompt, kBoosterCosts[3], kBoosterLevels[3],
     "Tap any tile to blast ALL it's layers!", run_bomb_animation},
}};

}  // namespace zibbo
