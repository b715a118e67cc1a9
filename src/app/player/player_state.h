#pragma once

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "app/constants.h"

namespace zibbo {

/// The `id_name` of a player who has not logged in with the social network.
inline constexpr std::string_view kNoSocialId = "GOOGLE USER";

/// What is saved on the device and mirrored to the game server. The defaults are a new player's.
struct Progress {
    std::string id_name{kNoSocialId};
    std::string first_name;
    std::string last_name;
    /// The next level to play.
    int level = 1;
    int detour_level = 1;
    int lives = kStartLives;
    int coins = kStartCoins;
    int spammed = 0;
    /// The level last lost, and the extra moves that the losses there have earned.
    int pity_level = 0;
    int pity_moves = 0;

    bool operator==(const Progress&) const = default;

    bool has_social_id() const { return !id_name.empty() && id_name != kNoSocialId; }

    void clamp() {
        lives = std::clamp(lives, 0, kMostLives);
        level = std::max(level, 1);
    }
};

/// The player as the running game sees them. Changes last once they are stored by the Economy.
struct PlayerState : Progress {
    /// Empty until the account check has run.
    std::string zem_id;

    /// The world that `level` lies in.
    int global_level() const { return world_of(level); }
};

/// The counters come from a file and a server, so any of them may already stand at its limit.
constexpr int saturated(long long number) {
    return static_cast<int>(std::clamp<long long>(number, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

constexpr int saturating_add(int one, int other) {
    return saturated(static_cast<long long>(one) + other);
}

}  // namespace zibbo
