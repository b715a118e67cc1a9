#pragma once

#include <array>

#include "app/assets/assets.h"
#include "screens/map/strip.h"

namespace zibbo {
class Switches;
}

namespace zibbo::map {

/// The page pictures. They are large, so only one page and its neighbours are held: when a load
/// has ended, every other page has been freed.
class PageWindow : public Node {
public:
    PageWindow(Stage& stage, MapPages& pages, Switches& switches);

    /// Loads what the window around this page lacks. With nothing lacking, `ready` runs at once.
    void check_for_new_maps(int page, const Action& ready);
    bool loading() const { return loading_; }

    /// The nearest scroll position at which no page without its picture is in view.
    float within_reach(float scroll) const;

private:
    void show_only(int first, int last);
    Image& picture(int page) const { return *pictures_[page - 1]; }
    bool holds(int page) const { return page >= first_ && page <= last_; }

    MapPages& pages_;
    Switches& switches_;
    std::array<Image*, kPageCount> pictures_{};
    int first_ = 1;
    int last_ = 0;
    bool loading_ = false;
};

}  // namespace zibbo::map
