#pragma once

#include <string>
#include <vector>

#include "process/child.h"

namespace zibbo::test {

using Words = std::vector<std::string>;

/// The real `zibbo`, started in `home` and with no variables but that and the given ones: it finds
/// neither the tester's display, nor their speakers, nor their saved game.
class GameProcess : public process::Child {
public:
    GameProcess(const process::ScratchFolder& home, const Words& variables, const Words& flags,
                const std::string& program = ZIBBO_GAME)
        : Child(command(home, variables, program, flags)) {}

private:
    static Words command(const process::ScratchFolder& home, const Words& variables,
                         const std::string& program, const Words& flags) {
        // A shell has its background jobs ignore interrupts, and GL drivers leak when unloaded.
        Words words{"env",
                    "--ignore-environment",
                    "--default-signal",
                    "--chdir=" + home.path().string(),
                    "HOME=" + home.path().string(),
                    "XDG_RUNTIME_DIR=" + home.path().string(),
                    "SDL_AUDIODRIVER=dummy",
                    "ASAN_OPTIONS=detect_leaks=0"};
        words.insert(words.end(), variables.begin(), variables.end());
        words.push_back(program);
        words.insert(words.end(), flags.begin(), flags.end());
        return words;
    }
};

}  // namespace zibbo::test
