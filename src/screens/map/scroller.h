#pragma once

#include <functional>

#include "screens/map/page_window.h"

namespace zibbo::map {

/// Moves the strip under the finger, flings it on release and springs it back from either end. It
/// never brings a page into view before its picture: a drag step that needs a load takes effect
/// when the load has ended, and the next step makes up for what the finger did meanwhile.
class Scroller {
public:
    using PageHandler = std::function<void(int page)>;

    /// `page_changed` is told when a drag crosses into another page; a fling never tells it.
    Scroller(Node& map_holder, PageWindow& pages, float scroll, PageHandler page_changed);
    Scroller(const Scroller&) = delete;
    Scroller& operator=(const Scroller&) = delete;

private:
    void scroll(const Touch& touch);
    void drag(float step);
    void fling(float distance);
    void spring_back();
    float position() const { return map_holder_.position.y; }
    bool in_range() const { return position() == clamp_scroll(position()); }

    Node& map_holder_;
    PageWindow& pages_;
    PageHandler page_changed_;
    int current_map_;
    float pressed_y_ = 0;
    float previous_y_ = 0;
};

}  // namespace zibbo::map
