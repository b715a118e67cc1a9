/*
 * Builds a small node for each hole, stacks the pictures for its state on it, and gives the
 * current one its number, arrow and play button. All of it is fixed at construction except the
 * button, which stays transparent until the owner calls for the fade. Holes of later worlds are
 * not built.
 */
#include "screens/map/level_markers.h"

#include "app/ui/widgets.h"
#include "screens/map/strip.h"

namespace zibbo::map {
namespace {

constexpr Vec2 kHoleSize{150, 150};

const Texture* type_marker(const MapSlots& slots, LevelType type) {
    switch (type) {
        case LevelType::plain: return nullptr;
        case LevelType::booster: return &slots.level_hole_booster;
        case LevelType::coin: return &slots.level_hole_coin;
        case LevelType::heart: return &slots.level_hole_heart;
        case LevelType::hard: return &slots.level_hole_hard_level;
        case LevelType::choco: return &slots.level_hole_choco;
    }
    // Plain levels and values outside the enumeration get no marker. Leaving out a default case
    // lets the compiler warn of a type that was not handled.
    return nullptr;
}

Node& add_hole(Node& parent, const Hole& place) {
    Node& hole = parent.add();
    // With the pivot at {75, 75}, the middle of the hole lies on the table's centre and stays
    // there when a detour scales it.
    hole.pivot = kHoleSize / 2;
    hole.position = place.centre;
    hole.scale = place.scale;
    return hole;
}

}  // namespace

LevelMarkers::LevelMarkers(Stage& stage, const Assets& assets, const HoleTable& holes, int level,
                           const Action& click_play)
    : Node(stage) {
    const MapSlots& slots = assets.map;
    const int top_level = kLastLevelOfWorld[world_of(level) - 1];
    // Downwards, so that the nearer of two holes is drawn over the farther.
    for (int number = top_level; number >= 1; --number) {
        Node& hole = add_hole(*this, holes[number]);
        // Decides for the whole hole, so the play button can be tapped only because its parent is
        // the current one.
        hole.touchable = number == level;
        if (number < level) {
            add_image(hole, slots.level_hole_star);
            continue;
        }
        add_image(hole, slots.level_hole).alpha = 0.8f;
        if (const Texture* marker = type_marker(slots, level_type(number)))
            add_image(hole, *marker);
        if (number == level)
            mark_current(hole, assets.core, level, click_play);
        else
            add_image(hole, slots.level_hole_glass).blend = Blend::add;
    }
}

void LevelMarkers::mark_current(Node& hole, const CoreSlots& core, int level,
                                const Action& click_play) {
    add_number(hole, core, {{}, kHoleSize}, level);
    add_image(hole, core.arrow_a, {20, -50});
    btn_play_ = add_button(
        hole,
        {.up = core.button_play1, .down = core.button_play1_click, .over = core.button_play1_over},
        {75, -125});
    // Over the last hole, the button would otherwise stick out above the top of the map.
    const float sticking_out = -kTopScroll - hole.transform().of_rect(hole.bounds()).min.y;
    // The top of the view at full scroll is -kTopScroll. If that were -12000 and the hole with its
    // button reached -12040, the button would move down by 40. Lower holes give a negative number
    // and stay as they are. The button must already be in the hole to be measured.
    btn_play_->position.y += std::max(sticking_out, 0.f);
    btn_play_->alpha = 0;
    btn_play_->on_tap(click_play);
}

void LevelMarkers::fade_in_play_button() {
    // A finished game has no current hole and so no button.
    if (btn_play_) btn_play_->timeline().to({.alpha = 1}, 0.5s, ease::elastic_out);
}

}  // namespace zibbo::map
