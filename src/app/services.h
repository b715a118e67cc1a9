#pragma once

namespace zibbo {

/// One finished try at a level.
struct Attempt {
    int level = 0;
    /// The number of the board that the level was played on.
    int grid_level = 0;
    int final_moves_used = 0;
    int bought_moves = 0;
    bool pass = false;
    /// The move budget before pity, bonus and bought moves.
    int base_moves = 0;
    int pity_moves = 0;

    bool operator==(const Attempt&) const = default;
};

/// What the game asks of the online services. No call waits for the network or fails.
class Services {
public:
    virtual ~Services() = default;

    /// Loads or creates the player's account, and ends, sooner or later, in `Game::start_game`.
    virtual void check_if_existing_user() = 0;
    /// Sends the progress, which has just been saved, to the game server.
    virtual void mirror_progress() = 0;
    virtual void store_performance(const Attempt& attempt) = 0;

    virtual void request_facebook_login() = 0;

    /// Whether there is a video to offer.
    virtual bool check_for_rewarded_video() = 0;
    virtual void rewarded_video_prompt() = 0;
    virtual void increment_rate_prompt() = 0;
};

}  // namespace zibbo
