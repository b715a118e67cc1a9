/*
 * Joins the stage, the game, its screens and the online services into one program that the frame
 * loop drives. A step first lets finished requests deliver their answers and then moves the stage.
 * The game asks for screens through the Screens interface, and a play screen gets a board built
 * from the player's level and a fresh seed.
 */
#include "launch/startup.h"

#include "engine/assets/archive.h"
#include "screens/legend_screen_fancy.h"
#include "screens/level_up_screen.h"
#include "screens/lose_screen.h"
#include "screens/map/map_screen.h"

namespace zibbo {
namespace {

platform::CoinParade::Props video_props(Game& game) {
    const CoreSlots& core = game.assets.core;
    const ZibboWalkSlots& walks = game.assets.zibbo_walk;
    return {
        .backdrop = core.background1,
        .clouds = {core.cloud1, core.cloud2},
        .star = core.ka_happy,
        .troupe = {walks.walk_forward.begin(), walks.walk_forward.end()},
        .shadow = walks.zibbo_shadow,
        .coin = core.coin,
        .sparkle = core.falling_star,
        .close_button = core.x,
        .font = core.font3,
        .clink = [&game] { game.sounds.play_sound(Sound::coin_clink); },
    };
}

}  // namespace

// Members are built in the order of the header, with game_ last. Until then video_ and services_
// may only hold on to game_, not use it, which is why the video's properties come from a function
// called later and the services are started in the body.
Startup::Startup(const Settings& settings, const engine::Ports& ports,
                 const engine::Archive& archive)
    : http_(ports.http),
      story_(archive),
      levels_(archive.read(LevelMaster::kAssetName)),
      board_seeds_(settings.seed),
      stage_(kStageSize, settings.seed),
      video_(stage_.overlay(), [this] { return video_props(game_); }),
      login_({settings.social_id, settings.social_name}),
      services_(stage_.root(), game_, ports.http, {video_, login_, rating_}, settings.services),
      game_(stage_, ports, archive, settings.store, *this, services_) {
    services_.start();
}

void Startup::step() {
    // No patience, so that waiting for the network does not hold up the frame.
    http_.poll({});
    stage_.step();
}

void Startup::handle_deactivate() {
    game_.handle_deactivate();
    // Nothing is sent while the game is away, and the system may never bring it back.
    finish();
}

// Handles are kept for the home and play screens alone, since show_home_button and game_screen
// need to reach them later.
void Startup::open(Screen screen) {
    switch (screen) {
        case Screen::home: home_screen_ = game_.mother_sprite.add<HomeScreen>(game_); break;

        case Screen::legend: game_.mother_sprite.add<LegendScreenFancy>(game_, story_); break;

        case Screen::map: game_.mother_sprite.add<MapScreen>(game_); break;

        case Screen::play:
            game_screen_ = game_.mother_sprite.add<GameScreen8Blasters>(game_, next_attempt());
            break;

        case Screen::level_up: game_.mother_sprite.add<LevelUpScreen>(game_, story_); break;

        case Screen::lose: game_.mother_sprite.add<LoseScreen>(game_); break;
    }
}

// Draws a new seed at every call, so a level tried again gets a different one, while the same
// --seed repeats the whole sequence.
BoardSetup Startup::next_attempt() {
    const PlayerState& player = game_.player;
    return check_levels(levels_.board_for_level(player.level), player, board_seeds_.next());
}

void Startup::show_home_button() {
    if (home_screen_) home_screen_->show_home_button();
}

}  // namespace zibbo
