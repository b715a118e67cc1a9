#pragma once

#include <string_view>

#include "app/basics.h"
#include "services/game_server.h"

namespace zibbo {

class Game;

/// Follows a social login: if an account on the server already holds the player's social id, its
/// progress is added to the device's and that account is retired, so it cannot be merged again.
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
    bool game_already_started_ = false;
    Seconds retry_pause_ = 1s;
};

}  // namespace zibbo
