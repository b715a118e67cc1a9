#pragma once

#include "screenshots/studio.h"

/// Each subject drives a game to the moments worth looking at, and shoots them.
namespace zibbo::test {

void shoot_shell(Studio& studio);

void shoot_screens(Studio& studio);
void shoot_effects(Studio& studio);

struct Subject {
    std::string_view name;
    void (*shoot)(Studio&);
};

inline constexpr Subject kSubjects[] = {
    {"shell", shoot_shell},
    {"screens", shoot_screens},
    {"effects", shoot_effects},
};

}  // namespace zibbo::test
