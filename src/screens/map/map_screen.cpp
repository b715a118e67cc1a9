#include "screens/map/map_screen.h"

#include "app/game.h"
#include "app/ui/widgets.h"
#include "screens/map/cage.h"
#include "screens/map/companion.h"

namespace zibbo {
namespace {

/// Up to here the current hole is in view from the foot of the map.
constexpr int kLastLevelAtFoot = 22;
/// A cover lies this far below its page, so that the clouds hang into the world beneath.
constexpr Vec2 kCloudOverhang{0, 100};

bool is_finished(int level) {
    return level > kLastLevel;
}

/// The level at which the Zibbo of this level's world is freed.
int free_level(int level) {
    return kFreeZibboLevels[world_of(level) - 1];
}

float opening_scroll(const map::HoleTable& holes, int level) {
    if (level <= kLastLevelAtFoot || is_finished(level)) return 0;
    // The last cage stands far above the hole that opens it.
    if (level == kFreeZibboLevels.back()) return map::kTopScroll;
    return map::clamp_scroll(kStageCentre.y - holes[level].centre.y);
}

}  // namespace

MapScreen::MapScreen(Stage& stage, Game& game)
    : Node(stage),
      game_(game),
      level_(game.player.level),
      holes_(game.assets.archive),
      map_holder_(add()),
      pages_(map_holder_.add<map::PageWindow>(game.assets.individual_maps, game.switches)),
      scenery_(map_holder_.add<map::Scenery>(game.assets)),
      clouds_(map_holder_.add()),
      cage_holder_(map_holder_.add()),
      markers_(map_holder_.add<map::LevelMarkers>(game.assets, holes_, level_,
                                                  [this] { click_play(); })),
      scroller_(map_holder_, pages_, opening_scroll(holes_, level_),
                [this](int page) { scenery_.show_animations(page); }) {
    add_clouds();
    on_frame([this] { follow_player_level(); });

    const int opening_page = is_finished(level_) ? 1 : world_of(level_);
    scenery_.show_animations(opening_page);
    map_holder_.visible = false;
    pages_.check_for_new_maps(opening_page, [this] { run_start_stuff(); });
}

void MapScreen::add_clouds() {
    const MapSlots& art = game_.assets.map;
    for (int page = map::kPageCount; page > world_of(level_); --page) {
        const Vec2 top = map::page_origin(page) + kCloudOverhang;
        // A cover's edges billow, so the land would show between it and the one above.
        if (page < map::kPageCount) add_image(clouds_, art.cloud_seam, top).anchor({0, 0.5});
        add_image(clouds_, art.cloud_mass, top)
            .set({.width = kStageSize.x, .height = map::kPagePitch});
    }
}

void MapScreen::run_start_stuff() {
    map_holder_.visible = true;
    if (level_ > free_level(level_)) return bring_companion();

    auto& cage = cage_holder_.add<map::Cage>(game_.assets, world_of(level_));
    if (level_ < free_level(level_)) return bring_companion();

    game_.sounds.play_sound(Sound::free_zibbo);
    Node& front = map_holder_.add();
    front.touchable = false;
    cage.free_zibbo(front, [this] { bring_companion(); });
}

void MapScreen::bring_companion() {
    const int zibbo = zibbos_freed_at(level_);
    if (zibbo == 0) return markers_.fade_in_play_button();

    auto& companion = map_holder_.add<map::Companion>(game_.assets, zibbo);
    if (is_finished(level_)) return companion.stand_beside(holes_[kLastLevel]);

    companion.run_zibbo(holes_, level_, [this] { markers_.fade_in_play_button(); });
    if (level_ != free_level(level_)) companion.on_tap([this] { click_play(); });
}

void MapScreen::click_play() {
    game_.sounds.play_sound(Sound::click);
    remove();
    game_.switches.game_screen();
}

void MapScreen::follow_player_level() {
    if (game_.player.level == level_ || pages_.loading()) return;
    // In this one's place, so that the top bar and any open prompt stay over it.
    parent()->add<MapScreen>(game_).place_below(*this);
    remove();
}

}  // namespace zibbo
