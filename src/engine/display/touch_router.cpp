/*
 * Delivers pointer events along a stored chain, the hit node first and then its ancestors. Moves
 * without a press hit-test anew; from down until up or gone the chain stays as it is, less any
 * nodes that have been removed.
 */
#include "engine/display/touch_router.h"

#include <algorithm>
#include <utility>

#include "engine/display/node.h"

namespace engine {

void TouchRouter::route(const PointerEvent& event) {
    const Vec2 position = event.position;
    switch (event.kind) {
        case PointerEvent::Kind::down:
            if (std::exchange(pressed_, true)) return;
            point_at(root_.hit_test(position), position);
            send(Phase::began, position);
            return;
        case PointerEvent::Kind::move:
            if (!pressed_) point_at(root_.hit_test(position), position);
            send(pressed_ ? Phase::moved : Phase::hover, position);
            return;
        case PointerEvent::Kind::up:
            if (!std::exchange(pressed_, false)) return;
            send(Phase::ended, position);
            // Hit-testing again only after `ended` lets the touch finish on its own nodes first.
            point_at(root_.hit_test(position), position);
            return;
        case PointerEvent::Kind::gone:
            pressed_ = false;
            point_at(nullptr, position);
            return;
    }
}

// `chain_` is replaced before anyone is told. Only nodes absent from the new chain hear `left`, so
// going from a child to its sibling does not disturb their parent.
void TouchRouter::point_at(Node* target, Vec2 position) {
    Chain chain;
    for (Node* node = target; node; node = node->parent()) chain.emplace_back(*node);
    const Chain before = std::exchange(chain_, std::move(chain));
    for (const Handle<Node>& handle : before) {
        Node* node = handle.get();
        if (node && std::ranges::find(chain_, node, &Handle<Node>::get) == chain_.end())
            node->deliver({Phase::left, position, before.front().get()});
    }
}

void TouchRouter::send(Phase phase, Vec2 position) const {
    for (const Handle<Node>& handle : chain_) {
        Node* node = handle.get();
        if (node && node->takes_touches()) node->deliver({phase, position, chain_.front().get()});
    }
}

}  // namespace engine
