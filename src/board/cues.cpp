/*
 * Translates a named cue into sounds. Two cues draw at random from a list of variants; the others
 * are looked up in a fixed table of cue and sound pairs. Nothing is remembered between calls,
 * apart from what the shared random generator keeps.
 */
#include "board/cues.h"

#include <utility>

namespace zibbo {
namespace {

constexpr std::array kIceSounds{Sound::ice, Sound::ice2, Sound::ice3};

// A cue that is listed twice plays both sounds.
constexpr std::pair<Cue, Sound> kFixedSounds[] = {
    {Cue::made_four, Sound::made_four},
    {Cue::made_five, Sound::made_five},
    {Cue::horizontal, Sound::horizontal},
    {Cue::diagonal, Sound::diagonal},
    {Cue::center_bomb, Sound::center_bomb},
    {Cue::click, Sound::click},
    {Cue::swap, Sound::click},
    {Cue::swap, Sound::swap},
    {Cue::bad_move, Sound::bad_move},
    {Cue::cookiecookie, Sound::atomic},
    {Cue::coin, Sound::coin_jingle},
    {Cue::coin2, Sound::coin_clink},
    {Cue::heart, Sound::heart},
    {Cue::good_job, Sound::good_job2},
    {Cue::level_up, Sound::level_up},
    {Cue::more_moves, Sound::more_moves},
    {Cue::yes, Sound::yes},
    {Cue::no, Sound::no},
    {Cue::heart_level, Sound::heart},
    {Cue::heart_level, Sound::ticket},
    {Cue::coin_level, Sound::coin_level},
    {Cue::hard_level, Sound::hard_level},
    {Cue::round_begin, Sound::round_begin},
    {Cue::booster_level, Sound::booster_unlocked},
    {Cue::fire1, Sound::fire1},
    {Cue::bomb, Sound::bomb},
    {Cue::hand, Sound::hand},
    {Cue::sword, Sound::sword},
    {Cue::zibbo, Sound::zibbo},
    {Cue::jump, Sound::jump},
    {Cue::ingredient, Sound::ingredient},
    {Cue::booger, Sound::booger},
};

}  // namespace

void Cues::play_sound(Cue cue) const {
    // This cue and the next have no row in the fixed table, so the loop below adds nothing to the
    // random pick.
    if (cue == Cue::match_sound) sounds_.play_sound(random_.pick(kMatchSounds));
    if (cue == Cue::ice) sounds_.play_sound(random_.pick(kIceSounds));
    // The search goes on after a hit: heart_level plays the heart and then reaches the row for the
    // ticket.
    for (const auto& [listed, sound] : kFixedSounds) {
        if (listed == cue) sounds_.play_sound(sound);
    }
}

}  // namespace zibbo
