#include "app/player/life_timer.h"

#include <fmt/core.h>

#include "app/player/economy.h"
#include "app/player/save_record.h"

namespace zibbo {
namespace {

constexpr std::string_view kFull = "FULL";

}  // namespace

LifeTimer::LifeTimer(const Scope& owner, PlayerState& player, SaveRecord& record, Economy& economy,
                     engine::Runtime& runtime)
    : player_(player), record_(record), economy_(economy), runtime_(runtime), countdown_(owner) {}

void LifeTimer::initial_setup() {
    if (player_.lives < kMostLives) {
        check_for_earned_lives();
    } else {
        stop_timer();
        text_ = kFull;
    }
}

void LifeTimer::check_for_earned_lives() {
    const engine::WallTime now = runtime_.now();
    const engine::WallTime started = record_.time_started_waiting.value_or(now);
    const auto waited = std::chrono::duration_cast<std::chrono::seconds>(now - started);
    const auto earned =
        static_cast<int>(std::clamp<long long>(waited / kReplenishTime, 0, kMostLives));

    // One flush takes both the lives and the new start, so no life can be paid twice. A wait that
    // the record did not hold starts now, and is kept so that it goes on over relaunches.
    record_.time_started_waiting = started + earned * kReplenishTime;
    store_lives(earned);
    if (player_.lives < kMostLives) setup_timer((earned + 1) * kReplenishTime - waited);
}

void LifeTimer::store_lives(int change) {
    const bool was_full = player_.lives >= kMostLives;
    player_.lives = saturating_add(std::clamp(player_.lives, 0, kMostLives), change);
    if (player_.lives >= kMostLives) {
        stop_timer();
        text_ = kFull;
    } else if (was_full) {
        restart_timer();
    }
    economy_.store_all();
}

void LifeTimer::restart_timer() {
    record_.time_started_waiting = runtime_.now();
    setup_timer(kReplenishTime);
}

void LifeTimer::setup_timer(std::chrono::seconds wait) {
    stop_timer();
    left_ = wait;
    countdown_.every(1s, [this] { countdown(); });
}

void LifeTimer::countdown() {
    --left_;
    text_ = fmt::format("{:02}:{:02}", left_ / 1min, (left_ % 1min).count());
    if (left_ > 0s) return;
    if (player_.lives + 1 < kMostLives) restart_timer();
    store_lives(1);
}

}  // namespace zibbo
