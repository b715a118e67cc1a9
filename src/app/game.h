#pragma once

#include "app/assets/assets.h"
#include "app/assets/sounds.h"
#include "app/basics.h"
#include "app/constants.h"
#include "app/player/economy.h"
#include "app/player/life_timer.h"
#include "app/player/player_state.h"
#include "app/player/save_record.h"
#include "app/services.h"
#include "app/switches.h"
#include "app/ui/loading_overlay.h"
#include "app/ui/top_bar.h"
#include "engine/ports/ports.h"

namespace zibbo {

/// What all screens share, as a few named parts. A screen is given the game, and hands its own
/// helpers only the parts that they need. A new game shows its splash and waits for
/// `switches.load_core_graphics()`; it calls neither its screens nor its services before that.
class Game {
public:
    Game(Stage& on, const engine::Ports& ports, const engine::Archive& archive, Platform store,
         Screens& screens, Services& online);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    Stage& stage;
    engine::Runtime& runtime;
    Services& services;
    const Platform platform;

    PlayerState player;
    SaveRecord record;
    Assets assets;
    Sounds sounds;

    /// Holds every screen and prompt, and the three nodes that follow.
    Node& mother_sprite;
    Image& background_main;
    LoadingOverlay& loading;
    TopBar& top_bar;

    Economy economy;
    LifeTimer life_timer;
    Switches switches;

    /// The social-login prompt, while it is open.
    Handle<Node> facebook_sprite;

    /// Ends start-up. Every outcome of a social login runs it again, to close the prompt and take
    /// in what a merge has changed.
    void start_game();
    bool just_starting() const { return just_starting_; }
    void fade_splash();

    void handle_activate();
    void handle_deactivate();

private:
    Screens& screens_;
    Handle<Node> splash_;
    Handle<Node> loading_picture_;
    bool just_starting_ = true;
};

}  // namespace zibbo
