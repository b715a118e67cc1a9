/*
 * Photographs the map screen page by page, at chosen moments of a player's progress, and just
 * after a drag at either end of the scroll. Each picture has its own Visit, which builds a new
 * shell and waits until loading is hidden, so no scroll position or progress carries over. The
 * waits in the tables count from there.
 */
#include <string>

#include "screens/map/map_screen.h"
#include "screenshots/scenes.h"

namespace zibbo::test {
namespace {

/// A player who has just come to the map.
struct Visit {
    Visit(Studio& studio, int level) : shell(studio.new_device({.level = level})) {
        game.assets.map.load_now();
        game.assets.map_animations.load_now();
        game.mother_sprite.add<MapScreen>(game).place_below(game.top_bar);
        player.wait_until([this] { return !game.loading.visible; });
    }

    /// Pulls the map down, and lets go without a fling.
    void pull(float distance) {
        // A row without a pull passes 0, and the finger then stays on the grip.
        const Vec2 grip{20, 600};
        player.press(grip);
        player.hover(grip + Vec2{0, distance});
        player.step();
        player.release(grip);
    }

    // Stays ahead of the two references below, which are bound to its members.
    Shell shell;
    Game& game = shell.game;
    ScriptedPlayer& player = shell.player;
};

void shoot_pages(Studio& studio) {
    for (int page = 1; page <= map::kPageCount; ++page) {
        // Pages count from 1 and the array from 0, so page 1 reads entry 0 and starts four levels
        // before it.
        Visit visit(studio, kFreeZibboLevels[page - 1] - 4);
        // Goes to the foot first, wherever the map opened, so the next pull starts from a known
        // place. An origin of -1000 would then give a pull of 850.
        visit.pull(-map::kTopScroll);
        visit.pull(-map::page_origin(page).y - 150);
        visit.player.wait(page == 7 ? 20s : 6s);
        studio.shoot(visit.player, "map_page" + std::to_string(page));
    }
}

void shoot_moments(Studio& studio) {
    const struct {
        const char* name;
        int level;
        Seconds after;
        float pull = 0;
    } moments[] = {
        {"map_first_visit", 1, 3s},
        {"map_freeing", 15, 1.2s},
        {"map_freed", 15, 3.2s},
        {"map_walk", 42, 0.7s},
        {"map_jump", 42, 1.5s},
        {"map_new_world", 62, 2s},
        {"map_cloud_edge", 31, 3s},
        {"map_cloud_cover", 31, 3s, 1600},
        {"map_last_freeing", 252, 1.2s},
        {"map_last_level", kLastLevel, 3s},
        {"map_finished", kLastLevel + 1, 3s},
        {"map_finished_top", kLastLevel + 1, 3s, map::kTopScroll},
    };
    for (const auto& moment : moments) {
        Visit visit(studio, moment.level);
        visit.pull(moment.pull);
        visit.player.wait(moment.after);
        studio.shoot(visit.player, moment.name);
    }
}

void shoot_overshoot(Studio& studio, const char* name, int level, Vec2 from, Vec2 to) {
    Visit visit(studio, level);
    visit.player.drag(from, to);
    // Shorter than every wait in the table above, to catch the map soon after the drag.
    visit.player.wait(0.25s);
    studio.shoot(visit.player, name);
}

}  // namespace

void shoot_map(Studio& studio) {
    shoot_pages(studio);
    shoot_moments(studio);
    shoot_overshoot(studio, "map_past_foot", 1, {20, 1150}, {20, 50});
    shoot_overshoot(studio, "map_past_top", 265, {20, 50}, {20, 1150});
}

}  // namespace zibbo::test
