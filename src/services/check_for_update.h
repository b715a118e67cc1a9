#pragma once

#include <string>

#include "app/basics.h"
#include "services/game_server.h"

namespace zibbo {

class ForceUpdater;
class Game;

/// The first step of start-up: asks the server for the latest version, and offers the update if
/// there is one. Unless the player leaves for the store, it ends in exactly one
/// `load_core_graphics`; without an answer, after 10.5 s. A critical update cannot be put off.
class CheckForUpdate {
public:
    CheckForUpdate(Game& game, GameServer& server, std::string package_id)
        : game_(game), server_(server), package_id_(std::move(package_id)) {}

    void check_at_launch();

private:
    void check_server_for_new_versions();
    void process_version_result(const GameServer::Answer& answer);
    void click_update_now();
    void remove_force_updater();

    Game& game_;
    GameServer& server_;
    std::string package_id_;
    Handle<Node> blocker_sprite_;
    Handle<ForceUpdater> force_updater_;
};

}  // namespace zibbo
