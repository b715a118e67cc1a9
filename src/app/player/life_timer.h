#pragma once

#include <chrono>
#include <string>

#include "app/basics.h"
#include "engine/ports/runtime.h"

namespace zibbo {

class Economy;
class SaveRecord;
struct PlayerState;

/// Gives a life back every 30 minutes. While the game runs it counts seconds of game time; time
/// spent away is counted on the wall clock, from the waiting start in the save record.
class LifeTimer {
public:
    static constexpr std::chrono::seconds kReplenishTime = 30min;

    LifeTimer(const Scope& owner, PlayerState& player, SaveRecord& record, Economy& economy,
              engine::Runtime& runtime);

    /// Pays the lives earned since the waiting start, and sets up the countdown.
    void initial_setup();
    void stop_timer() { countdown_.cancel_all(); }

    /// Changes the lives and stores them. The first life spent starts the wait; a full set ends it.
    void store_lives(int change);

    /// "FULL" or the time to the next life as MM:SS; empty until either is known.
    const std::string& life_seconds_text() const { return text_; }

private:
    void check_for_earned_lives();
    void restart_timer();
    void setup_timer(std::chrono::seconds wait);
    void countdown();

    PlayerState& player_;
    SaveRecord& record_;
    Economy& economy_;
    engine::Runtime& runtime_;
    ChildScope countdown_;
    std::chrono::seconds left_{};
    std::string text_;
};

}  // namespace zibbo
