#pragma once

#include "app/assets/slots.h"
#include "board/cues.h"

/// The announcements that cross the stage and remove themselves. Touches pass through them.
namespace zibbo {

class Board;
struct Assets;

struct Banner {
    Texture GameSlots::*picture;
    Cue cue;
};

inline constexpr Banner kHardLevelBanner{&GameSlots::hard_level, Cue::hard_level};
inline constexpr Banner kCoinLevelBanner{&GameSlots::coin_level, Cue::coin_level};
inline constexpr Banner kHeartLevelBanner{&GameSlots::heart_level, Cue::heart_level};
inline constexpr Banner kGoodJobBanner{&GameSlots::good_job, Cue::good_job};
inline constexpr Banner kLevelUpBanner{&GameSlots::level_up, Cue::level_up};

/// Springs up from below, swells, and has left by the top after four seconds.
void show_banner(Node& layer, const Assets& assets, const Board& board, const Banner& banner,
                 Action then);

/// Presents the picture of a booster that has just been unlocked.
void show_booster_prompt(Node& layer, const Assets& assets, const Board& board,
                         const Texture& booster, Action then);

/// Points along the row of boosters.
void remind_for_blasters(Node& layer, const Assets& assets, const Board& board);

}  // namespace zibbo
