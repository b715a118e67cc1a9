#pragma once

#include "app/game.h"
#include "engine/display/stage.h"
#include "engine/program.h"
#include "launch/settings.h"
#include "screens/home_screen.h"
#include "screens/story.h"

namespace zibbo {

/// One whole run of the game on the given ports: the one place that knows every screen and every
/// service, and puts them together.
class Startup final : public engine::Program, private Screens, private Services {
public:
    Startup(const Settings& settings, const engine::Ports& ports, const engine::Archive& archive);

    Game& game() { return game_; }

    Stage& stage() override { return stage_; }
    void step() override;
    void handle_activate() override { game_.handle_activate(); }
    void handle_deactivate() override { game_.handle_deactivate(); }

private:
    void open(Screen screen) override;
    void show_home_button() override;

    void check_if_existing_user() override;
    void mirror_progress() override {}
    void request_facebook_login() override {}
    bool check_for_rewarded_video() override { return false; }
    void rewarded_video_prompt() override {}
    void increment_rate_prompt() override {}

    engine::Http& http_;
    const Story story_;
    Handle<HomeScreen> home_screen_;
    Stage stage_;
    Game game_;
};

}  // namespace zibbo
