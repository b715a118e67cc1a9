/*
 * Runs the subjects named after the folder, or all of them when none is named, in the order of
 * kSubjects. Returns 2 for wrong usage, 1 when an exception ends the run and 0 otherwise.
 */
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <vector>

#include "screenshots/scenes.h"

int main(int argc, char** argv) {
    using namespace zibbo::test;
    if (argc < 2 || argv[1][0] == '-') {
        std::cerr << "usage: zibbo-screenshots FOLDER [SUBJECT...]\nsubjects:";
        for (const Subject& subject : kSubjects) std::cerr << ' ' << subject.name;
        std::cerr << '\n';
        return 2;
    }
    const std::vector<std::string_view> wanted(argv + 2, argv + argc);

    // Has to come before the Studio opens its window; a driver already set in the environment is
    // kept.
    setenv("SDL_VIDEODRIVER", "offscreen", /*replace=*/0);
    try {
        Studio studio(argv[1], {1536, 900});
        for (const Subject& subject : kSubjects)
            if (wanted.empty() || std::ranges::count(wanted, subject.name) > 0)
                subject.shoot(studio);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "zibbo-screenshots: " << error.what() << '\n';
        return 1;
    }
}
