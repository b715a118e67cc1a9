#pragma once

#include "app/game.h"
#include "engine/display/stage.h"
#include "engine/program.h"
#include "launch/settings.h"
#include "levels/level_master.h"
#include "platform/local/local_login.h"
#include "platform/local/local_video.h"
#include "platform/local/no_rating.h"
#include "play/game_screen.h"
#include "screens/home_screen.h"
#include "screens/story.h"
#include "services/online_services.h"

namespace zibbo {

/// One whole run of the game on the given ports: the one place that knows every screen and every
/// service, and puts them together.
class Startup final : public engine::Program, private Screens {
public:
    Startup(const Settings& settings, const engine::Ports& ports, const engine::Archive& archive);

    Game& game() { return game_; }
    /// Null unless a level is on the stage.
    const GameScreen8Blasters* game_screen() const { return game_screen_.get(); }
    /// After the last step: gives what is on its way to the server up to a second to leave.
    void finish() { services_.finish(); }

    Stage& stage() override { return stage_; }
    void step() override;
    void handle_activate() override { game_.handle_activate(); }
    void handle_deactivate() override;

private:
    void open(Screen screen) override;
    void show_home_button() override;
    BoardSetup next_attempt();

    engine::Http& http_;
    const Story story_;
    const LevelMaster levels_;
    engine::Random board_seeds_;
    Handle<HomeScreen> home_screen_;
    Handle<GameScreen8Blasters> game_screen_;
    Stage stage_;
    platform::LocalVideo video_;
    platform::LocalLogin login_;
    platform::NoRating rating_;
    OnlineServices services_;
    Game game_;
};

}  // namespace zibbo
