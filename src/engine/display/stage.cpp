/*
 * Advances the clock or routes a pointer event, then destroys the nodes retired meanwhile.
 * Rendering fills a spare list and swaps it in only when it differs.
 */
#include "engine/display/stage.h"

#include <utility>

#include "engine/ports/renderer.h"

namespace engine {

Stage::Stage(Vec2 size, std::uint64_t seed) : random_(seed), shown_(size), next_(size) {}

void Stage::step() {
    clock_.step();
    destroy_retired();
}

void Stage::pointer(const PointerEvent& event) {
    touches_.route(event);
    destroy_retired();
}

void Stage::clear() {
    root_.remove_children();
    overlay_.remove_children();
    destroy_retired();
}

// Each pass empties `retired_` before destroying, so nodes retired by a destructor wait for the
// next pass.
void Stage::destroy_retired() {
    // A destructor may remove further nodes.
    while (!retired_.empty()) std::exchange(retired_, {}).clear();
}

bool Stage::render(Renderer& renderer) {
    next_.clear();
    layers_.draw(next_, {});
    if (!stale_ && next_ == shown_) return false;
    std::swap(shown_, next_);
    stale_ = false;
    renderer.draw(shown_);
    return true;
}

}  // namespace engine
