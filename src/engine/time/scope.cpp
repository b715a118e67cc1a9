/*
 * Makes timers that run on the clock under their scope's lifetime. The clock holds the timer and
 * the returned task only refers to it, so a timer runs on when its task is dropped.
 */
#include "engine/time/scope.h"

#include "engine/time/timeline.h"

namespace engine {
namespace {

class Timer final : public Activity {
public:
    enum class Repeat { no, yes };

    Timer(std::shared_ptr<const Lifetime> owner, Seconds period, Repeat repeat, Action action)
        : Activity(std::move(owner)),
          period_(period),
          repeat_(repeat),
          action_(std::move(action)) {}

private:
    void step() override {
        elapsed_ += kStep;
        // The remainder is carried over: a period of 0.025 s fires on steps 2, 3, 5 and 6. A
        // period shorter than a step fires several times, unless the action ends the timer.
        while (running() && elapsed_ + kTimeTolerance >= period_) {
            elapsed_ -= period_;
            if (repeat_ == Repeat::no) finish();
            action_();
        }
    }

    Seconds period_;
    Seconds elapsed_{};
    Repeat repeat_;
    Action action_;
};

Task start_timer(Scope& owner, Clock::Lane lane, Seconds period, Timer::Repeat repeat,
                 Action action) {
    const auto timer = std::make_shared<Timer>(owner.lifetime(), period, repeat, std::move(action));
    owner.clock().start(lane, timer);
    return Task(timer);
}

}  // namespace

Task Scope::after(Seconds delay, Action action) {
    return start_timer(*this, Clock::Lane::tweens, delay, Timer::Repeat::no, std::move(action));
}

Task Scope::every(Seconds period, Action action) {
    // With a period of zero the firing loop would never use up the elapsed time.
    assert(period > kTimeTolerance);
    return start_timer(*this, Clock::Lane::tweens, period, Timer::Repeat::yes, std::move(action));
}

Task Scope::on_frame(Action action) {
    return each_step(Clock::Lane::frame_handlers, std::move(action));
}

Task Scope::each_step(Clock::Lane lane, Action action) {
    return start_timer(*this, lane, kStep, Timer::Repeat::yes, std::move(action));
}

Timeline Scope::timeline() {
    return Timeline(*this, nullptr);
}

void ChildScope::cancel_all() {
    // Whatever holds the old lifetime sees it ended; later work gets a new one under the same
    // parent.
    lifetime_->ended = true;
    lifetime_ = std::make_shared<Lifetime>(Lifetime{.parent = lifetime_->parent});
}

}  // namespace engine
