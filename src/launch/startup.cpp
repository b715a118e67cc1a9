#include "launch/startup.h"

#include "screens/legend_screen_fancy.h"
#include "screens/level_up_screen.h"
#include "screens/lose_screen.h"
#include "screens/map/map_screen.h"

namespace zibbo {

Startup::Startup(const Settings& settings, const engine::Ports& ports,
                 const engine::Archive& archive)
    : http_(ports.http),
      story_(archive),
      stage_(kStageSize, settings.seed),
      game_(stage_, ports, archive, settings.store, *this, *this) {
    game_.switches.load_core_graphics();
}

void Startup::step() {
    http_.poll({});
    stage_.step();
}

void Startup::open(Screen screen) {
    switch (screen) {
        case Screen::home: home_screen_ = game_.mother_sprite.add<HomeScreen>(game_); break;

        case Screen::legend: game_.mother_sprite.add<LegendScreenFancy>(game_, story_); break;

        case Screen::map: game_.mother_sprite.add<MapScreen>(game_); break;

        case Screen::play: break;

        case Screen::level_up: game_.mother_sprite.add<LevelUpScreen>(game_, story_); break;

        case Screen::lose: game_.mother_sprite.add<LoseScreen>(game_); break;
    }
}

void Startup::show_home_button() {
    if (home_screen_) home_screen_->show_home_button();
}

void Startup::check_if_existing_user() {
    static_cast<Progress&>(game_.player) = game_.record.progress;
    game_.player.clamp();
    game_.sounds.update_muting();
    game_.start_game();
}

}  // namespace zibbo
