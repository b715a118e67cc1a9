#pragma once

#include "launch/startup.h"
#include "soak/tally.h"
#include "support/fake_device.h"

namespace zibbo::test {

/// Counts what really happens in one launch, as opposed to what the player tried. Much of it is
/// told by ear, so whatever happens with the sound off goes uncounted.
class Chronicle {
public:
    Chronicle(Startup& startup, FakeAudio& audio, Tally& tally);

    /// To be called after every step.
    void note_step();

private:
    /// What the board was doing when the step before ended.
    struct Moment {
        bool astir = false;
        bool sweeping = false;
        bool in_play = false;
        int moves_used = 0;
        int chocolates = 0;
    };

    void note_screen();
    void note_sound(std::string_view name);
    void note_board(const GameScreen8Blasters& screen);
    void note_intervention(std::string_view what);

    Startup& startup_;
    FakeAudio& audio_;
    Tally& tally_;
    long steps_ = 0;
    std::optional<Screen> screen_;
    bool logged_in_ = true;
    Moment before_;
};

}  // namespace zibbo::test
