#pragma once

#include <algorithm>

#include "engine/time/clock.h"

namespace engine {

/// Turns real time into whole steps, so that the game runs at one speed at any refresh rate. After
/// a stall it catches up by a few steps and lets the rest go, rather than racing ahead.
class FramePacer {
public:
    static constexpr int kMostStepsPerFrame = 15;

    int steps_for(Seconds elapsed) {
        owed_ = std::min(owed_ + elapsed, kStep * kMostStepsPerFrame);
        // A 60 Hz display delivers frames a hair early or late; without some slack they would
        // alternate between no step and two.
        const int steps = static_cast<int>((owed_ + kSlack) / kStep);
        owed_ -= kStep * steps;
        return steps;
    }

    Seconds until_next_step() const { return kStep - owed_; }

private:
    static constexpr Seconds kSlack{0.002};

    Seconds owed_{};
};

}  // namespace engine
