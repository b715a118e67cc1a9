#pragma once

#include <vector>

#include "engine/core/lifetime.h"
#include "engine/display/touch.h"

namespace engine {

/// Turns pointer events into touches on nodes. A touch belongs to the node on which it began and
/// to the nodes that were above it then. Those that are removed meanwhile hear no more of it, those
/// that stop taking touches hear `left` at its end, and no other node ever inherits it.
class TouchRouter {
public:
    explicit TouchRouter(Node& root) : root_(root) {}

    void route(const PointerEvent& event);

private:
    /// A node that was hit, followed by its ancestors.
    using Chain = std::vector<Handle<Node>>;

    void point_at(Node* target, Vec2 position);
    void send(Phase phase, Vec2 position) const;

    Node& root_;
    Chain chain_;
    bool pressed_ = false;
};

}  // namespace engine
