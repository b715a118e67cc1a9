/*
 * Keeps the tree of nodes and walks it for bounds, touches and drawing. Transforms, tints and
 * alpha build up from parent to child, while hit tests carry a point the other way, into each
 * child's own space. Lifetimes are linked along the same tree, so ending one node ends everything
 * below it.
 */
#include "engine/display/node.h"

#include <algorithm>

#include "engine/display/stage.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

auto find_child(std::vector<std::unique_ptr<Node>>& children, const Node& child) {
    return std::ranges::find(children, &child, &std::unique_ptr<Node>::get);
}

}  // namespace

Node::Node(Stage& stage) : Scope(stage.clock()), stage_(stage) {}

Node::~Node() = default;

void Node::adopt(std::unique_ptr<Node> child) {
    child->parent_ = this;
    // Through this link, handles to the child turn empty as soon as any node above it is removed.
    child->lifetime_->parent = lifetime_;
    children_.push_back(std::move(child));
}

std::unique_ptr<Node> Node::detach() {
    assert(parent_ && "the node is a root, or is still being constructed");
    const auto place = find_child(parent_->children_, *this);
    std::unique_ptr<Node> self = std::move(*place);
    parent_->children_.erase(place);
    return self;
}

// The stage takes over the memory, so a callback of this node can still return into it. The parent
// pointer is cleared last because detach needs it.
void Node::remove() {
    if (lifetime_->ended) return;
    lifetime_->ended = true;
    stage_.retire(detach());
    parent_ = nullptr;
}

void Node::remove_children() {
    while (!children_.empty()) children_.back()->remove();
}

void Node::raise() {
    // A removed node has no parent to be moved in, and one below a removed ancestor is left as it
    // is.
    if (!alive()) return;
    auto self = detach();
    parent_->children_.push_back(std::move(self));
}

void Node::lower() {
    if (alive()) place_below(*parent_->children_.front());
}

void Node::place_below(const Node& sibling) {
    if (!alive() || &sibling == this) return;
    assert(sibling.parent_ == parent_);
    auto self = detach();
    // The sibling is looked up only after detach, since erasing this node shifts the places behind
    // it.
    parent_->children_.insert(find_child(parent_->children_, sibling), std::move(self));
}

Node& Node::set(const Pose& pose) {
    Motion(*this, pose).apply(1);
    return *this;
}

Node& Node::anchor(Vec2 share) {
    const Rect area = bounds();
    pivot = {mix(area.min.x, area.max.x, share.x), mix(area.min.y, area.max.y, share.y)};
    return *this;
}

std::optional<Rect> Node::filled_area() const {
    std::optional<Rect> area = content_area();
    for (const auto& child : children_) {
        const std::optional<Rect> inner = child->filled_area();
        if (!inner) continue;
        const Rect mapped = child->transform().of_rect(*inner);
        area = area ? area->joined(mapped) : mapped;
    }
    return area;
}

Rect Node::bounds() const {
    return filled_area().value_or(Rect{});
}

// The origin is chosen so that the pivot lands on position. With pivot (10, 0), scale 2 and
// position (100, 50), it is (80, 50), and the pivot maps to 80 + 20 = 100.
Transform Node::transform() const {
    const Vec2 facing = rotation == 0 ? Vec2{1, 0} : Vec2::from_angle(rotation);
    Transform result{facing * scale.x, Vec2{-facing.y, facing.x} * scale.y, {}};
    result.origin = position - result.of_offset(pivot);
    return result;
}

Transform Node::stage_transform() const {
    return parent_ ? parent_->stage_transform() * transform() : transform();
}

void Node::on_touch(TouchHandler handler) {
    touch_handler_ = std::make_shared<TouchHandler>(std::move(handler));
}

void Node::on_tap(Action action) {
    on_touch([action = std::move(action)](const Touch& touch) {
        if (touch.phase == Phase::ended) action();
    });
}

void Node::on_first_tap(Action action) {
    on_tap([this, action = std::move(action)] {
        // The handler goes before the action runs, so a handler that the action installs is kept.
        ignore_touches();
        action();
    });
}

void Node::deliver(const Touch& touch) {
    feel(touch);
    // The copy keeps a handler that replaces itself alive until it returns.
    if (const auto handler = touch_handler_) (*handler)(touch);
}

// Children are tried from last to first, the reverse of drawing, so the topmost wins. They are
// asked even when the point lies outside this node's own area.
Node* Node::hit_test(Vec2 point) {
    if (!visible || !touchable) return nullptr;
    const std::optional<Vec2> local = transform().source_of(point);
    if (!local) return nullptr;
    for (auto child = children_.rbegin(); child != children_.rend(); ++child)
        if (Node* hit = (*child)->hit_test(*local)) return hit;
    const std::optional<Rect> area = content_area();
    return area && area->contains(*local) ? this : nullptr;
}

bool Node::takes_touches() const {
    return !lifetime_->ended && visible && touchable && (!parent_ || parent_->takes_touches());
}

// Skipping a node skips its whole subtree. Alpha above 1 is cut to 1, so a child never comes out
// more opaque than its parent's paint.
void Node::draw(DrawList& list, const Paint& parent_paint) const {
    if (!visible || alpha <= 0 || scale.x == 0 || scale.y == 0) return;
    const Paint paint{
        .transform = parent_paint.transform * transform(),
        .tint = parent_paint.tint * tint,
        .alpha = parent_paint.alpha * std::min(alpha, 1.f),
        .blend = blend == Blend::normal ? parent_paint.blend : blend,
    };
    draw_content(list, paint);
    for (const auto& child : children_) child->draw(list, paint);
}

}  // namespace engine
