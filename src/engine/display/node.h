#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/colour.h"
#include "engine/core/geometry.h"
#include "engine/display/touch.h"
#include "engine/time/scope.h"
#include "engine/time/timeline.h"

namespace engine {

class DrawList;
class Stage;
struct Paint;

/// An element of the display list; on its own, a container. A node owns its children, which are
/// drawn over it in order, and is the scope of its own tweens, timers and handlers. `remove()` ends
/// all of that at once and is safe from any callback, the node's own included: the memory stays
/// until the stage has finished the step or touch at hand.
class Node : public Scope {
public:
    using TouchHandler = std::function<void(const Touch&)>;

    /// A subclass takes the stage as its first argument too; `add` supplies it.
    explicit Node(Stage& stage);
    virtual ~Node();

    /// Where the pivot lies in the parent.
    Vec2 position;
    /// The point of the node's own space about which it is scaled and rotated.
    Vec2 pivot;
    /// A negative factor mirrors.
    Vec2 scale{1, 1};
    /// Radians, clockwise.
    float rotation = 0;
    float alpha = 1;
    Colour tint;
    /// `normal` leaves the choice to the parent.
    Blend blend = Blend::normal;
    bool visible = true;
    /// False lets touches pass through the node and everything in it. Alpha plays no part.
    bool touchable = true;

    /// Makes a child, on top of the others.
    template <std::derived_from<Node> T = Node, class... Args>
    T& add(Args&&... args) {
        auto child = std::make_unique<T>(stage_, std::forward<Args>(args)...);
        T& added = *child;
        adopt(std::move(child));
        return added;
    }

    /// Does nothing the second time.
    void remove();
    void remove_children();

    /// Moves the node among its siblings.
    void raise();
    void lower();
    void place_below(const Node& sibling);

    Stage& stage() const { return stage_; }
    Node* parent() const { return parent_; }
    std::span<const std::unique_ptr<Node>> children() const { return children_; }

    /// Takes a pose at once.
    Node& set(const Pose& pose);
    /// Puts the pivot at a share of the bounds: (0.5, 1) is the middle of the bottom edge.
    Node& anchor(Vec2 share);
    Node& centre_pivot() { return anchor({0.5, 0.5}); }

    /// Around the node's content and all its children, hidden ones too, in its own space.
    Rect bounds() const;
    /// The size of the bounds once the node's own scale and rotation are applied.
    Vec2 size() const { return transform().of_rect(bounds()).size(); }
    /// From the node's own space to its parent's, and to the stage.
    Transform transform() const;
    Transform stage_transform() const;

    /// A timeline whose steps move this node unless they name another.
    Timeline timeline() { return Timeline(*this, this); }
    /// Ends the timelines made by this node, and the steps of other timelines that move it.
    void stop_tweens() { ++lifetime_->tween_stops; }

    /// A node has one touch handler: each of these replaces it, and may be called from within it.
    void on_touch(TouchHandler handler);
    /// For the end of a touch that began on this node or in it.
    void on_tap(Action action);
    void on_first_tap(Action action);
    void ignore_touches() { touch_handler_.reset(); }

    /// The topmost node that takes a touch at this point of the parent's space.
    Node* hit_test(Vec2 point);
    /// Whether the node is on the stage with nothing hidden or untouchable above it.
    bool takes_touches() const;

    void draw(DrawList& list, const Paint& parent_paint) const;

protected:
    /// The area that the node itself fills, and in which it is hit.
    virtual std::optional<Rect> content_area() const { return std::nullopt; }
    virtual void draw_content(DrawList& /*list*/, const Paint& /*paint*/) const {}
    /// The node's own reaction to a touch, which comes before its handler.
    virtual void feel(const Touch& /*touch*/) {}

private:
    friend class TouchRouter;
    using Children = std::vector<std::unique_ptr<Node>>;

    void adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> detach();
    std::optional<Rect> filled_area() const;
    void deliver(const Touch& touch);

    Stage& stage_;
    Node* parent_ = nullptr;
    Children children_;
    std::shared_ptr<TouchHandler> touch_handler_;
};

}  // namespace engine
