#pragma once

#include <string_view>

#include "app/basics.h"
#include "services/game_server.h"

namespace zibbo {

class Game;
struct Progress;

/// Keeps the player's account in step with the game server. The check at launch ends in exactly
/// one `Game::start_game`: at the server's answer, at a network error or after 15 s, whichever
/// comes first. What comes later changes nothing, and no answer ever lowers the level.
class CheckAndStore {
public:
    CheckAndStore(const Scope& owner, Game& game, GameServer& server)
        : game_(game), server_(server), waiting_(owner) {}

    void check_if_existing_user();
    /// Posts the player's state as it stands.
    void store_all();

private:
    void create_player();
    void load_player();
    void create_or_retrieve_standard_user();
    void process_login_result(const GameServer::Answer& answer);
    void take_account(Progress account);
    void settle_player();
    void end_with(std::string_view outcome);

    Game& game_;
    GameServer& server_;
    ChildScope waiting_;
};

}  // namespace zibbo
