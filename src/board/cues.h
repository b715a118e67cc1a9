#pragma once

#include "app/assets/sounds.h"
#include "engine/core/random.h"

namespace zibbo {

enum class Cue {
    match_sound,
    made_four,
    made_five,
    horizontal,
    diagonal,
    center_bomb,
    ice,
    click,
    swap,
    bad_move,
    cookiecookie,
    coin,
    coin2,
    heart,
    good_job,
    level_up,
    more_moves,
    yes,
    no,
    heart_level,
    coin_level,
    hard_level,
    round_begin,
    booster_level,
    fire1,
    bomb,
    hand,
    sword,
    zibbo,
    jump,
    ingredient,
    booger,
};

/// The play screen names what happens, and this picks the sounds for it: one, two together, or
/// one of several so that a long cascade does not drone.
class Cues {
public:
    Cues(Sounds& sounds, engine::Random& random) : sounds_(sounds), random_(random) {}

    void play_sound(Cue cue) const;

private:
    Sounds& sounds_;
    engine::Random& random_;
};

}  // namespace zibbo
