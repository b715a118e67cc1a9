#pragma once

#include <string_view>

#include "app/basics.h"
#include "engine/ports/providers.h"

namespace zibbo {

class Game;

/// Keeps a rewarded video loaded, shows it, and pays the coins that the service reports: at once,
/// and at most once for each showing. Only the Google build has videos to offer.
class StartAdMob {
public:
    StartAdMob(const Scope& owner, Game& game, engine::RewardedVideo& service)
        : game_(game), service_(service), showing_(owner) {}

    void initialize_admob(std::string_view ad_unit);
    bool check_for_rewarded_video() const;
    void show_rewarded_video();

private:
    void preload_rewarded_ad() { service_.load(); }
    void pay(int amount);

    Game& game_;
    engine::RewardedVideo& service_;
    ChildScope showing_;
    bool paid_ = false;
};

}  // namespace zibbo
