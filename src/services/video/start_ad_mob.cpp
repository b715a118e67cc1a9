/*
 * Takes a rewarded video through its round of loading, showing and paying, and loads the next one
 * when a showing closes. The flag paid_ belongs to the current showing.
 */
#include "services/video/start_ad_mob.h"

#include "app/game.h"
#include "engine/core/log.h"
#include "services/video/video_prompts.h"

namespace zibbo {

void StartAdMob::initialize_admob(std::string_view ad_unit) {
    service_.initialize(ad_unit);
    preload_rewarded_ad();
}

bool StartAdMob::check_for_rewarded_video() const {
    return game_.platform == Platform::google && service_.ready();
}

void StartAdMob::show_rewarded_video() {
    if (game_.platform != Platform::google) return;
    // Comes before the reset of paid_, or a late report from an earlier showing could be paid
    // again.
    showing_.cancel_all();
    paid_ = false;
    service_.show({
        .rewarded = showing_.guard([this](int amount) { pay(amount); }),
        .closed = showing_.guard([this] { preload_rewarded_ad(); }),
    });
}

void StartAdMob::pay(int amount) {
    // The exchange yields false for the first report, which is paid, and true for a repeated one.
    if (std::exchange(paid_, true)) return;
    engine::log::trace("Congratulations you earned {}coins.", amount);
    game_.mother_sprite.add<ShowReward>(game_.assets.core, game_.sounds, amount);
    game_.economy.add_coins(amount);
}

}  // namespace zibbo
