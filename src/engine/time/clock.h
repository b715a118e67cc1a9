#pragma once

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/lifetime.h"

namespace engine {

using Seconds = std::chrono::duration<double>;
using Action = std::function<void()>;

/// Game logic advances in steps of this length and no other.
inline constexpr Seconds kStep{1.0 / 60};

/// Sums of steps are not exact; a moment this close counts as reached.
inline constexpr Seconds kTimeTolerance{1e-6};

/// Something that the clock advances for as long as it is unfinished and its owner is there.
class Activity {
public:
    explicit Activity(std::shared_ptr<const Lifetime> owner) : owner_(std::move(owner)) {}
    virtual ~Activity() = default;

    virtual bool running() const { return !finished_ && owner_->alive(); }
    void finish() { finished_ = true; }

protected:
    virtual void step() = 0;
    const Lifetime& owner() const { return *owner_; }
    void revive() { finished_ = false; }

private:
    friend class Clock;

    std::shared_ptr<const Lifetime> owner_;
    bool finished_ = false;
    bool scheduled_ = false;
};

/// Refers to a timer or frame handler in order to end it early. Dropping it ends nothing.
class Task {
public:
    Task() = default;
    explicit Task(const std::shared_ptr<Activity>& activity) : activity_(activity) {}

    bool active() const;
    void cancel();

private:
    std::weak_ptr<Activity> activity_;
};

/// The game's only source of passing time. A step runs the lanes in the order they are listed,
/// and each lane in the order in which its activities were started. What is started during a step
/// first runs in the next one.
class Clock {
public:
    enum class Lane { tweens, animations, frame_handlers };

    void step();
    void start(Lane lane, std::shared_ptr<Activity> activity);

    /// Halts every clip and particle emitter where it is; tweens and timers go on.
    void purge_animations();

    Seconds now() const { return kStep * static_cast<double>(steps_); }
    int count(Lane lane) const;

private:
    using Activities = std::vector<std::shared_ptr<Activity>>;

    Activities& in(Lane lane) { return lanes_[static_cast<std::size_t>(lane)]; }

    std::array<Activities, 3> lanes_;
    long long steps_ = 0;
};

}  // namespace engine
