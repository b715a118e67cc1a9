#pragma once

#include <memory>
#include <utility>

#include "engine/time/clock.h"

namespace engine {

class Timeline;

/// The owner of timers, frame handlers, timelines and callbacks. None of them fires once the scope
/// has been destroyed, or once the scope or node that it was made within has ended. Every node is
/// a scope; any other object that needs to act later holds a `ChildScope`.
class Scope {
public:
    explicit Scope(Clock& clock) : clock_(clock) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope() { lifetime_->ended = true; }

    Task after(Seconds delay, Action action);
    /// Fires first after one period, and does not drift.
    Task every(Seconds period, Action action);
    /// Fires once per step, after tweens and clips, in the order of registration.
    Task on_frame(Action action);

    /// A timeline whose steps each name the node that they move.
    Timeline timeline();

    /// Wraps a callback that is handed outside, so that it does nothing once this scope has ended.
    auto guard(auto callback) const {
        return [lifetime = lifetime(), callback = std::move(callback)](auto&&... args) mutable {
            if (lifetime->alive()) callback(std::forward<decltype(args)>(args)...);
        };
    }

    bool alive() const { return lifetime_->alive(); }
    std::shared_ptr<const Lifetime> lifetime() const { return lifetime_; }
    Clock& clock() const { return clock_; }

protected:
    Task each_step(Clock::Lane lane, Action action);

    Clock& clock_;
    std::shared_ptr<Lifetime> lifetime_ = std::make_shared<Lifetime>();
};

/// A scope that also ends with the scope or node given, and that can be emptied and used again.
class ChildScope : public Scope {
public:
    explicit ChildScope(const Scope& parent) : Scope(parent.clock()) {
        lifetime_->parent = parent.lifetime();
    }

    /// Ends everything started so far.
    void cancel_all();
};

}  // namespace engine
