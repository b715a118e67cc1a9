#include "app/game.h"

#include "app/ui/widgets.h"
#include "engine/display/stage.h"

namespace zibbo {

Game::Game(Stage& on, const engine::Ports& ports, const engine::Archive& archive, Platform store,
           Screens& screens, Services& online)
    : stage(on),
      runtime(ports.runtime),
      services(online),
      platform(store),
      record(ports.storage),
      assets({archive, ports.renderer, ports.audio, stage.clock()}),
      sounds(ports.audio, assets.sounds, record),
      mother_sprite(stage.root().add()),
      background_main(mother_sprite.add<Image>(Texture{})),
      loading(mother_sprite.add<LoadingOverlay>()),
      top_bar(mother_sprite.add<TopBar>()),
      economy(player, record, services, top_bar),
      life_timer(mother_sprite, player, record, economy, runtime),
      switches(*this, screens),
      screens_(screens) {
    background_main.touchable = false;
    assets.boot.load_now();
    loading_picture_ = add_centred(mother_sprite, assets.boot.loading6, kStageCentre);
    loading_picture_->lower();
    splash_ = add_image(stage.overlay(), assets.boot.splash);
}

Game::~Game() {
    // The screens refer to the parts, so they must not outlast them.
    stage.clear();
}

void Game::fade_splash() {
    splash_->touchable = false;
    splash_->timeline().to({.alpha = 0}, 0.5s).call([this] {
        splash_->remove();
        loading_picture_->remove();
        assets.boot.free();
    });
}

void Game::start_game() {
    // Later on, the overlay belongs to whichever load has put it up.
    if (std::exchange(just_starting_, false)) loading.hide_loading();
    top_bar.update();
    if (facebook_sprite) facebook_sprite->remove();
    screens_.show_home_button();
    life_timer.initial_setup();
}

void Game::handle_activate() {
    sounds.update_muting();
    if (!just_starting_) life_timer.initial_setup();
}

void Game::handle_deactivate() {
    sounds.stop_music();
    life_timer.stop_timer();
}

}  // namespace zibbo
