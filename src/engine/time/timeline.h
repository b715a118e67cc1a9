#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/time/clock.h"
#include "engine/time/ease.h"
#include "engine/time/pose.h"

namespace engine {

class Node;
class Scope;

/// Steps that run one after another, written like a storyboard. Each tween starts from the values
/// it finds when its turn comes, and time left over from one step goes to the next. The timeline
/// runs from the moment it is made and ends with its owner, whether or not this object is kept;
/// steps may be appended at any time, also after the last one has ended. A step whose node has
/// gone takes its time and does nothing.
class Timeline {
public:
    Timeline() = default;

    /// Tweens the node that made this timeline.
    Timeline& to(Pose pose, Seconds duration, Ease ease = ease::quad_out);
    Timeline& to(Node& node, Pose pose, Seconds duration, Ease ease = ease::quad_out);

    /// The same tween on several nodes, each starting `interval` after the one before.
    Timeline& stagger(std::span<Node* const> nodes, Seconds interval, const Pose& pose,
                      Seconds duration, Ease ease = ease::quad_out);

    Timeline& wait(Seconds duration);
    Timeline& call(Action action);
    /// Removes the node that made this timeline, which ends the timeline too.
    Timeline& then_remove();

    /// Starts the next step this long before the end of the steps so far.
    Timeline& overlap(Seconds duration);
    /// Starts the next step together with the previous one.
    Timeline& and_also();

    Timeline& label(std::string_view name);
    /// A last step that goes back to the label, or to the start.
    Timeline& loop(std::string_view label = {});
    /// Goes back there now. Tweens run again from the values they started from the first time.
    void replay(std::string_view label = {});

    /// Drops all steps, leaving every node as it stands.
    void stop();
    bool running() const;

private:
    friend class Node;
    friend class Scope;
    class Player;

    Timeline(Scope& owner, Node* node);
    Player& player() const;

    std::shared_ptr<Player> player_;
};

}  // namespace engine
