#include "launch/startup.h"

namespace zibbo {

Startup::Startup(const Settings& settings, const engine::Ports& ports,
                 const engine::Archive& archive)
    : http_(ports.http),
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
        case Screen::home: break;

        case Screen::legend: break;

        case Screen::map: break;

        case Screen::play: break;

        case Screen::level_up: break;

        case Screen::lose: break;
    }
}

void Startup::show_home_button() {}

void Startup::check_if_existing_user() {
    static_cast<Progress&>(game_.player) = game_.record.progress;
    game_.player.clamp();
    game_.sounds.update_muting();
    game_.start_game();
}

}  // namespace zibbo
