#include "app/switches.h"

#include <memory>

#include "app/game.h"
#include "app/ui/instruction_card.h"
#include "app/ui/widgets.h"
#include "engine/core/log.h"

namespace zibbo {

void Switches::load_core_graphics() {
    // The four groups load side by side; nothing uses any of them before all are in.
    const Action one_loaded = [this, waiting = std::make_shared<int>(4)] {
        if (--*waiting > 0) return;
        create_core_display();
        home_screen();
    };
    game_.assets.core.load(one_loaded);
    game_.assets.sounds.load(one_loaded);
    game_.assets.zibbo_walk.load(one_loaded);
    game_.assets.home.load(one_loaded);
}

void Switches::create_core_display() {
    game_.background_main.texture = game_.assets.core.background1;
    game_.background_main.set({.width = kStageSize.x, .height = kStageSize.y});
    game_.loading.build(game_.assets.core);
    game_.top_bar.build(game_);
}

void Switches::home_screen() {
    game_.fade_splash();
    open(Screen::home);
    game_.loading.show_loading();
    game_.services.check_if_existing_user();
}

void Switches::load_behind_overlay(auto& group, Action then) {
    game_.loading.show_loading();
    group.load([this, then = std::move(then)] {
        game_.loading.hide_loading();
        then();
    });
}

void Switches::open(Screen screen) {
    engine::log::trace("screen: {}", name_of(screen));
    current_ = screen;
    // The play screen has a backdrop of its own; the result screens bring the main one back.
    game_.background_main.visible = screen != Screen::play;
    // It has no veil, so the player can walk away from it; it would show through later screens.
    if (game_.facebook_sprite) game_.facebook_sprite->remove();
    screens_.open(screen);
    if (screen != Screen::home) game_.top_bar.come_to_top();
}

void Switches::legend_screen() {
    load_behind_overlay(game_.assets.legend, [this] {
        open(Screen::legend);
        game_.assets.home.free();
    });
}

void Switches::no_lives_from_home() {
    game_.assets.home.free();
    open(Screen::lose);
}

void Switches::map_screen() {
    game_.assets.legend.free();
    load_behind_overlay(game_.assets.map, [this] {
        load_behind_overlay(game_.assets.map_animations, [this] { open(Screen::map); });
    });
}

void Switches::get_map(std::span<const int> pages, Action on_loaded) {
    game_.loading.show_loading();
    game_.assets.individual_maps.load(pages, [this, on_loaded = std::move(on_loaded)] {
        game_.loading.hide_loading();
        on_loaded();
    });
}

void Switches::game_screen() {
    game_.assets.map_animations.free();
    game_.assets.individual_maps.free_all();
    game_.assets.map.free();
    load_behind_overlay(game_.assets.game, [this] {
        game_.mother_sprite.add<InstructionCard>(game_.assets.core, game_.player.level,
                                                 [this] { initiate_game(); });
    });
}

void Switches::initiate_game() {
    if (game_.player.level <= kLastLevel) return open(Screen::play);
    // A social merge has brought a finished game since the map was left.
    game_.assets.game.free();
    map_screen();
}

void Switches::level_up_screen() {
    game_.assets.game.free();
    open(Screen::level_up);
}

void Switches::lose_screen() {
    game_.assets.game.free();
    open(Screen::lose);
}

}  // namespace zibbo
