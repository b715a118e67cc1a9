#pragma once

#include "app/player/player_state.h"

namespace zibbo {

class SaveRecord;
class Services;
class TopBar;

/// Makes changes to the player last. Each call saves at once, then mirrors to the game server and
/// refreshes the top bar. Whether the player can afford a price is the caller's question.
class Economy {
public:
    Economy(PlayerState& player, SaveRecord& record, Services& services, TopBar& top_bar)
        : player_(player), record_(record), services_(services), top_bar_(top_bar) {}

    /// Holds lives and level to their ranges first.
    void store_all();
    void charge_coins(int price) { add_coins(-price); }
    void add_coins(int coins);

private:
    PlayerState& player_;
    SaveRecord& record_;
    Services& services_;
    TopBar& top_bar_;
};

}  // namespace zibbo
