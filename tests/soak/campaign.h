#pragma once

#include "soak/leak_watch.h"
#include "soak/sensible_player.h"

namespace zibbo::test {

/// One launch in which a sensible player works through the levels on a good network. Besides what
/// the referee finds, a leak, a dead end or an account that differs from the record is a Fault.
class Campaign {
public:
    Campaign(World& world, std::uint64_t seed)
        : launch_(world, {.seed = seed}), sensible_(launch_, seed) {}

    /// Ends on the map.
    void play_to(int level);
    /// Throws attempts away until the last life has gone.
    void lose_every_life();

private:
    void play_until(const std::function<bool()>& done);
    void pause();
    void arrive();
    Seconds now() { return launch_.stage().clock().now(); }

    WatchedGame launch_;
    SensiblePlayer sensible_;
    LeakWatch leaks_;
    std::string_view place_;
    Seconds arrived_{};
    Seconds looked_{};
};

}  // namespace zibbo::test
