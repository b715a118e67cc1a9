#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/display/node.h"
#include "engine/display/touch_router.h"
#include "engine/render/draw_list.h"
#include "engine/time/clock.h"

namespace engine {

class Renderer;

/// One running world: the display list, its clock and its pointer. Everything that happens on it
/// happens inside `step()` or `pointer()`, and removed nodes are destroyed when those return.
class Stage {
public:
    Stage(Vec2 size, std::uint64_t seed);

    Vec2 size() const { return shown_.stage_size(); }
    Node& root() { return root_; }
    /// Drawn, and touched, above everything in `root()`.
    Node& overlay() { return overlay_; }
    Clock& clock() { return clock_; }
    /// For decoration only, so that how things look never changes how the game plays.
    Random& random() { return random_; }

    void step();
    void pointer(const PointerEvent& event);
    Node* hit_test(Vec2 point) { return layers_.hit_test(point); }
    /// Destroys every node now; not to be called from a callback.
    void clear();

    /// Draws a frame unless it would be the same as the last one, and says whether it did.
    bool render(Renderer& renderer);
    /// Has the next frame drawn in any case: the window's content was lost.
    void invalidate() { stale_ = true; }

private:
    friend class Node;

    void retire(std::unique_ptr<Node> node) { retired_.push_back(std::move(node)); }
    void destroy_retired();

    Clock clock_;
    Random random_;
    std::vector<std::unique_ptr<Node>> retired_;
    Node layers_{*this};
    Node& root_ = layers_.add();
    Node& overlay_ = layers_.add();
    TouchRouter touches_{layers_};
    DrawList shown_;
    DrawList next_;
    bool stale_ = true;
};

}  // namespace engine
