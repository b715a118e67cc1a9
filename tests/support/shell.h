#pragma once

#include <vector>

#include "app/game.h"
#include "engine/display/stage.h"
#include "support/scripted_player.h"

namespace zibbo::test {

const engine::Archive& baked_assets();

/// Puts a returning player's record on the device.
void save_progress(FakeDevice& device, const Progress& progress);
/// What a launch would find on the device now.
Progress saved_progress(FakeDevice& device);

/// The game without its screens and online services, started and with the real assets: the ground
/// on which a test builds the one thing that it is about. It notes what is asked of those two.
class Shell final : public engine::Program, private Screens, private Services {
public:
    explicit Shell(FakeDevice& device, std::uint64_t seed = 1,
                   Platform platform = Platform::google);

    Stage& stage() override { return stage_; }
    void step() override;
    void handle_activate() override { game.handle_activate(); }
    void handle_deactivate() override { game.handle_deactivate(); }

    std::vector<Screen> opened;
    std::vector<Progress> mirrored;
    std::vector<Attempt> attempts;
    int login_requests = 0;
    int video_offers = 0;
    bool video_ready = false;

private:
    void open(Screen screen) override { opened.push_back(screen); }
    void show_home_button() override {}
    void check_if_existing_user() override;
    void mirror_progress() override { mirrored.push_back(game.player); }
    void store_performance(const Attempt& attempt) override { attempts.push_back(attempt); }
    void request_facebook_login() override { ++login_requests; }
    bool check_for_rewarded_video() override { return video_ready; }
    void rewarded_video_prompt() override { ++video_offers; }
    void increment_rate_prompt() override {}

    engine::Http& http_;
    Stage stage_;

public:
    Game game;
    ScriptedPlayer player;
};

}  // namespace zibbo::test
