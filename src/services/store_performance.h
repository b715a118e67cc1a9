#pragma once

#include "services/account/account_forms.h"
#include "services/game_server.h"

namespace zibbo {

/// Reports a finished level attempt to the game server. One that does not get there is lost.
class StorePerformance {
public:
    explicit StorePerformance(GameServer& server) : server_(server) {}

    void store(const PlayerState& player, const Attempt& attempt) {
        server_.tell(wire::Endpoint::store_performance, performance_request(player, attempt));
    }

private:
    GameServer& server_;
};

}  // namespace zibbo
