/*
 * Plays a list of steps, each with a start time and a duration, on a time of its own. Building
 * calls append steps, by default at the end of what is there, and wake the player, which the clock
 * then advances until no step is open. Actions may append, replay or stop while the player is
 * walking its steps, so steps are never erased, and a jump is flagged for the walk to begin again.
 */
#include "engine/time/timeline.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/display/node.h"

namespace engine {
namespace {

class Tween {
public:
    Tween(Node& node, Pose pose, Ease ease)
        : node_(node),
          lifetime_(node.lifetime()),
          tween_stops_(lifetime_->tween_stops),
          pose_(std::move(pose)),
          ease_(ease) {}

    void advance_to(float progress) {
        if (!has_node()) return;
        // Made on the first advance, so that the tween starts from where earlier steps have left
        // the node.
        if (!motion_) motion_.emplace(node_, pose_);
        motion_->apply(progress >= 1 ? 1 : ease_(progress));
    }

    void rewind() const {
        // The motion is kept, so a replay uses the same start and end: a change made with `by()`
        // does not add up from round to round.
        if (has_node() && motion_) motion_->apply(0);
    }

private:
    bool has_node() const { return lifetime_->alive() && lifetime_->tween_stops == tween_stops_; }

    Node& node_;
    std::shared_ptr<const Lifetime> lifetime_;
    unsigned tween_stops_;
    Pose pose_;
    Ease ease_;
    std::optional<Motion> motion_;
};

struct Step {
    Seconds start{};
    Seconds duration{};
    std::optional<Tween> tween;
    Action action;
    std::string label;
    bool done = false;
};

}  // namespace

class Timeline::Player final : public Activity, public std::enable_shared_from_this<Player> {
public:
    Player(Scope& scope, Node* node)
        : Activity(scope.lifetime()),
          clock_(scope.clock()),
          node_(node),
          tween_stops_(owner().tween_stops) {
        // There is nothing to play until a step is appended.
        finish();
    }

    bool running() const override { return Activity::running() && !stopped_by_node(); }

    bool owner_alive() const { return owner().alive(); }

    Node& node() const {
        assert(node_ && "this timeline has no node of its own");
        return *node_;
    }

    Step& append(Seconds duration) {
        if (stopped_by_node()) stop();
        // Allocated one by one, so that a running step stays where it is when its action appends
        // others.
        Step& added = *steps_.emplace_back(std::make_unique<Step>());
        added.start = next_start_.value_or(end_);
        added.duration = duration;
        next_start_.reset();
        // A short step set beside a longer one must not pull the end back. With the end at 1, an
        // overlap of 0.25 and a duration of 0.5 give a start of 0.75 and an end of 1.25.
        end_ = std::max(end_, added.start + duration);
        resume();
        return added;
    }

    Seconds end() const { return end_; }
    Seconds last_start() const { return steps_.empty() ? end_ : steps_.back()->start; }
    void start_next_at(Seconds time) { next_start_ = time; }

    void replay(std::string_view label) {
        if (stopped_by_node()) stop();
        if (first_kept_ == steps_.size()) return;
        const std::size_t first = index_of(label);
        // Backwards, so that the earliest tween of a value has the last word: after 0 to 10 and 10
        // to 20, it is set to 10 and then to 0.
        for (std::size_t i = steps_.size(); i-- > first;) {
            if (steps_[i]->tween) steps_[i]->tween->rewind();
            steps_[i]->done = false;
        }
        // Time already spent past the calling step is kept, so loops do not drift: at 1.01, a call
        // due at 1.00 that goes back to 0.20 resumes at 0.21.
        const Seconds overshoot = calling_ ? time_ - calling_->start : Seconds{};
        assert((!calling_ || calling_->start > steps_[first]->start) && "a loop must take time");
        time_ = steps_[first]->start + overshoot;
        first_open_ = std::min(first_open_, first);
        jumped_ = true;
        resume();
    }

    // The steps stay in memory: one of them may be the caller.
    void stop() {
        first_kept_ = first_open_ = steps_.size();
        // Steps appended from here on start now, not where the dropped ones would have ended.
        end_ = time_;
        tween_stops_ = owner().tween_stops;
        jumped_ = true;
        finish();
    }

private:
    bool stopped_by_node() const { return node_ && owner().tween_stops != tween_stops_; }

    void resume() {
        revive();
        clock_.start(Clock::Lane::tweens, shared_from_this());
    }

    std::size_t index_of(std::string_view label) const {
        if (label.empty()) return first_kept_;
        for (std::size_t i = first_kept_; i < steps_.size(); ++i)
            if (steps_[i]->label == label) return i;
        assert(false && "no such label");
        return first_kept_;
    }

    void step() override {
        time_ += kStep;
        do {
            jumped_ = false;
            // Size and state are checked on each pass, since an action may append steps, jump, or
            // end the owner.
            for (std::size_t i = first_open_; i < steps_.size() && running() && !jumped_; ++i)
                advance(*steps_[i]);
        } while (jumped_ && running());

        while (first_open_ < steps_.size() && steps_[first_open_]->done) ++first_open_;
        if (first_open_ < steps_.size()) return;
        // Drops the overshoot, so that a step appended later starts from its beginning and not
        // partway in.
        time_ = end_;
        finish();
    }

    void advance(Step& current) {
        const Seconds elapsed = time_ - current.start;
        if (current.done || elapsed < -kTimeTolerance) return;
        // Set before the action runs, because a replay from within it clears the flag again. A
        // step of no duration is done at once, so the division below never has a zero divisor.
        current.done = elapsed + kTimeTolerance >= current.duration;
        if (current.tween) {
            const double progress = current.done ? 1 : std::max(elapsed / current.duration, 0.0);
            current.tween->advance_to(static_cast<float>(progress));
        }
        if (current.action) {
            calling_ = &current;
            current.action();
            calling_ = nullptr;
        }
    }

    Clock& clock_;
    Node* node_;
    unsigned tween_stops_;
    std::vector<std::unique_ptr<Step>> steps_;
    std::size_t first_kept_ = 0;
    std::size_t first_open_ = 0;
    Seconds time_{};
    Seconds end_{};
    std::optional<Seconds> next_start_;
    const Step* calling_ = nullptr;
    bool jumped_ = false;
};

Timeline::Timeline(Scope& owner, Node* node) : player_(std::make_shared<Player>(owner, node)) {}

Timeline::Player& Timeline::player() const {
    assert(player_ && "make a timeline with timeline() on its owner");
    return *player_;
}

Timeline& Timeline::to(Pose pose, Seconds duration, Ease ease) {
    // Once the owner has ended, its node may be gone and must not be touched.
    return player().owner_alive() ? to(player().node(), std::move(pose), duration, ease) : *this;
}

Timeline& Timeline::to(Node& node, Pose pose, Seconds duration, Ease ease) {
    player().append(duration).tween.emplace(node, std::move(pose), ease);
    return *this;
}

Timeline& Timeline::stagger(std::span<Node* const> nodes, Seconds interval, const Pose& pose,
                            Seconds duration, Ease ease) {
    for (Node* const& node : nodes) {
        // The first node starts where any next step would. With an interval of 0.1, the others
        // follow 0.1 and 0.2 later.
        if (&node != nodes.data()) player().start_next_at(player().last_start() + interval);
        to(*node, pose, duration, ease);
    }
    return *this;
}

Timeline& Timeline::wait(Seconds duration) {
    player().append(duration);
    return *this;
}

Timeline& Timeline::call(Action action) {
    player().append({}).action = std::move(action);
    return *this;
}

Timeline& Timeline::then_remove() {
    // The action is stored inside the player, so it holds a plain pointer: a shared one would keep
    // the player alive for good.
    return call([playing = &player()] { playing->node().remove(); });
}

Timeline& Timeline::overlap(Seconds duration) {
    // Holds for the next appended step only, and a label or call counts as one.
    player().start_next_at(player().end() - duration);
    return *this;
}

Timeline& Timeline::and_also() {
    player().start_next_at(player().last_start());
    return *this;
}

Timeline& Timeline::label(std::string_view name) {
    // A label is a step of no duration, whose start is the time that a replay goes back to.
    player().append({}).label = name;
    return *this;
}

Timeline& Timeline::loop(std::string_view label) {
    return call([playing = &player(), name = std::string(label)] { playing->replay(name); });
}

void Timeline::replay(std::string_view label) {
    player().replay(label);
}

void Timeline::stop() {
    if (player_) player_->stop();
}

bool Timeline::running() const {
    return player_ && player_->running();
}

}  // namespace engine
