#pragma once

#include <stdexcept>

#include "launch/startup.h"
#include "support/fake_device.h"

namespace zibbo::test {

/// Something has happened that must never happen.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline void require(bool holds, const char* or_else) {
    if (!holds) throw Fault(or_else);
}

/// Knows what must hold at every moment of one launch, whatever the player does, and throws a
/// Fault at the first moment that it does not.
class Referee {
public:
    Referee(Startup& startup, FakeDevice& device);

    /// To be called after every step.
    void check_step();
    /// To be called after a frame has been drawn.
    void check_frame() const;

private:
    void check_player();
    bool may_run_ahead_of_record() const;
    void check_device();
    void check_board(const GameScreen8Blasters& screen);

    Startup& startup_;
    Game& game_;
    FakeDevice& device_;
    Progress on_device_;
    int writes_seen_ = 0;
    /// The record when the device last refused writes; it is saved with the next change.
    std::optional<Progress> refused_;
    std::optional<std::string> social_id_at_start_;
    int level_ = 1;
    long steps_astir_ = 0;
    long steps_at_rest_ = 0;
};

}  // namespace zibbo::test
