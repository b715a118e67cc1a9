#pragma once

#include "screenshots/studio.h"

/// Each subject drives a game to the moments worth looking at, and shoots them.
namespace zibbo::test {

void shoot_shell(Studio& studio);

void shoot_screens(Studio& studio);
void shoot_effects(Studio& studio);

void shoot_board(Studio& studio);

void shoot_play(Studio& studio);

void shoot_map(Studio& studio);

void shoot_services(Studio& studio);

struct Subject {
    std::string_view name;
    void (*shoot)(Studio&);
};

inline constexpr Subject kSubjects[] = {
    {"shell", shoot_shell},     {"map", shoot_map},     {"screens", shoot_screens},
    {"effects", shoot_effects}, {"board", shoot_board}, {"services", shoot_services},
    {"play", shoot_play},
};

}  // namespace zibbo::test
