#pragma once

#include <array>

namespace zibbo {

enum class Sound {
    click,
    swap,
    match1,
    match2,
    match3,
    match4,
    match5,
    match6,
    match7,
    made_four,
    made_five,
    horizontal,
    diagonal,
    center_bomb,
    cookie,
    cookie_pop,
    atomic,
    ice,
    ice2,
    ice3,
    ticket,
    more_moves,
    good_job2,
    level_up,
    heart,
    bad_move,
    free_zibbo,
    no,
    yes,
    coin_jingle,
    coin_clink,
    coin_level,
    hard_level,
    round_begin,
    booster_unlocked,
    fire1,
    bomb,
    hand,
    sword,
    zibbo,
    ingredient,
    jump,
    booger,
};

inline constexpr std::array kMatchSounds{Sound::match1, Sound::match2, Sound::match3, Sound::match4,
                                         Sound::match5, Sound::match6, Sound::match7};

}  // namespace zibbo
