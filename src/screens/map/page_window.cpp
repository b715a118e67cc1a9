/*
 * Keeps a picture node for every page but a texture only for those from `first_` to `last_`. A
 * check works out the wanted window, asks for the pages it lacks, and moves the window once they
 * have come. `within_reach` keeps the view inside that window meanwhile.
 */
#include "screens/map/page_window.h"

#include <vector>

#include "app/switches.h"
#include "app/ui/widgets.h"

namespace zibbo::map {
namespace {

/// What shows beyond the two end pages while a fling overshoots: the colours of their edges.
constexpr Colour kNightSky = rgb(0x161143);
constexpr Colour kMeadow = rgb(0x5AA342);

}  // namespace

PageWindow::PageWindow(Stage& stage, MapPages& pages, Switches& switches)
    : Node(stage), pages_(pages), switches_(switches) {
    add<Rectangle>(kStageSize, kNightSky).position =
        page_origin(kPageCount) - Vec2{0, kStageSize.y};
    add<Rectangle>(kStageSize, kMeadow).position = {0, kStageSize.y};
    for (int page = kPageCount; page >= 1; --page)
        pictures_[page - 1] = &add_image(*this, {}, page_origin(page));
}

void PageWindow::check_for_new_maps(int page, const Action& ready) {
    // One load at a time: callers must look at `loading()` first.
    assert(!loading_);
    const int first = std::max(page - 1, 1);
    const int last = std::min(page + 1, kPageCount);
    std::vector<int> lacking;
    for (int wanted = first; wanted <= last; ++wanted)
        if (!holds(wanted)) lacking.push_back(wanted);
    // The window is not narrowed here: with 1 to 3 held, a check for page 1 wants only 1 and 2,
    // and page 3 stays.
    if (lacking.empty()) return ready();

    loading_ = true;
    // The flag falls and the pictures are set before `ready` runs, so `ready` may ask for more
    // pages.
    switches_.get_map(lacking, guard([this, first, last, ready] {
                          loading_ = false;
                          show_only(first, last);
                          ready();
                      }));
}

void PageWindow::show_only(int first, int last) {
    // Set first, because `holds` reads them in the loop below.
    first_ = first;
    last_ = last;
    for (int page = 1; page <= kPageCount; ++page) {
        if (!holds(page)) pages_.free(page);
        picture(page).texture = holds(page) ? pages_.texture(page) : Texture{};
    }
}

float PageWindow::within_reach(float scroll) const {
    // A scroll of s shows strip height y at y + s. If the last held page began at -4000, 4000
    // would be the limit. At the two ends of the strip there is no limit, so a fling can
    // overshoot.
    if (first_ > 1) scroll = std::max(scroll, kStageSize.y - page_origin(first_ - 1).y);
    if (last_ < kPageCount) scroll = std::min(scroll, -page_origin(last_).y);
    return scroll;
}

}  // namespace zibbo::map
