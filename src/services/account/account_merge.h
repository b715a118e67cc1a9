#pragma once

#include <string_view>

#include "app/basics.h"
#include "app/player/player_state.h"
#include "services/game_server.h"

namespace zibbo {

class Game;

/// Follows a social login: if an account on the server already holds the player's social id, that
/// account is retired, and only once the server says so is its progress added to the device's, so
/// it is added once. Until then, and for good if the retirement fails, the device keeps its own.
/// However that goes, a merge runs `Game::start_game` once. A server that answers the retirement
/// with an error is asked again for as long as the merge lives, after a pause that doubles up to
/// about a minute.
class AccountMerge {
public:
    AccountMerge(const Scope& owner, Game& game, GameServer& server)
        : game_(game), server_(server), scope_(owner) {}

    void process_fb_id();

private:
    void process_fb_id_result(const GameServer::Answer& answer);
    void deactivate_old_fb();
    void deactivate_old_fb_result(const GameServer::Answer& answer);
    void deactivate_old_fb_later();
    void end_with(std::string_view outcome);

    Game& game_;
    GameServer& server_;
    ChildScope scope_;
    /// As the server told of it before the retirement; added to the device at the retirement's
    /// "Success", to what the device holds then.
    Progress old_account_;
    bool game_already_started_ = false;
    Seconds retry_pause_ = 1s;
};

}  // namespace zibbo
