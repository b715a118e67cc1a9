/*
 * Turns touches on the map into movement of the strip. scroll() works out how far the finger has
 * gone since the last touch event, then passes that step to drag(), or the whole way from the
 * press to fling() on release. A fling glides on and ends in spring_back().
 */
#include "screens/map/scroller.h"

#include <utility>

#include "engine/display/image.h"

namespace zibbo::map {
namespace {

/// The share of the way from press to release by which the strip glides on.
constexpr float kFlingShare = 0.1f;
constexpr Seconds kGlideTime = 0.25s;

}  // namespace

Scroller::Scroller(Node& map_holder, PageWindow& pages, float scroll, PageHandler page_changed)
    : map_holder_(map_holder),
      pages_(pages),
      page_changed_(std::move(page_changed)),
      current_map_(page_at(scroll)) {
    // An invisible surface to touch, from the top of the highest page down past the bottom of page
    // 1.
    auto& touch_surface = map_holder.add<Rectangle>(Vec2{kStageSize.x, kTopScroll + kPagePitch},
                                                    engine::kBlack, /*opacity=*/0.f);
    touch_surface.position = page_origin(kPageCount);
    touch_surface.lower();
    map_holder.position.y = scroll;
    map_holder.on_touch([this](const Touch& touch) { this->scroll(touch); });
}

void Scroller::scroll(const Touch& touch) {
    if (pages_.loading()) return;
    const float y = touch.position.y;
    const float step = y - std::exchange(previous_y_, y);
    if (touch.phase == Phase::began) pressed_y_ = y;
    if (touch.phase == Phase::moved) drag(step);
    // A finger that went 300 from press to release sends the strip 30 further.
    if (touch.phase == Phase::ended && in_range()) fling((y - pressed_y_) * kFlingShare);
}

void Scroller::drag(float step) {
    // A fling that went on would pull the strip from under the finger, back to pages since freed.
    map_holder_.stop_tweens();
    // A strip caught beyond an end goes back to that end, and the step is dropped.
    const float target = clamp_scroll(in_range() ? position() + step : position());
    const int page = page_at(target);
    pages_.check_for_new_maps(page, [this, target, page] {
        map_holder_.position.y = target;
        // The new page is stored as the old one is compared, so each crossing is told once.
        if (std::exchange(current_map_, page) != page) page_changed_(page);
    });
}

void Scroller::fling(float distance) {
    map_holder_.stop_tweens();
    map_holder_.timeline()
        .to({.y = pages_.within_reach(position() + distance)}, kGlideTime, ease::sine_out)
        .call([this] { spring_back(); });
}

void Scroller::spring_back() {
    if (in_range()) return;
    map_holder_.timeline().to({.y = clamp_scroll(position())}, kGlideTime, ease::sine_in);
}

}  // namespace zibbo::map
