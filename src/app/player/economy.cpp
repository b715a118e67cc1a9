#include "app/player/economy.h"

#include "app/player/save_record.h"
#include "app/services.h"
#include "app/ui/top_bar.h"

namespace zibbo {

void Economy::store_all() {
    player_.clamp();
    record_.progress = static_cast<const Progress&>(player_);
    record_.flush();
    services_.mirror_progress();
    top_bar_.update();
}

void Economy::add_coins(int coins) {
    player_.coins = saturating_add(player_.coins, coins);
    store_all();
}

}  // namespace zibbo
