/*
 * Packs boxes greedily onto pages, tall ones first. `pack` asks `next_page` for one page at a time
 * and passes on the boxes that were left over. `next_page` tries a series of widths through
 * `fill_page` and keeps the result with the least area, while `Room` tracks the space still free
 * during one such try. Every accepted page holds at least one box, so the queue shrinks until it
 * is empty.
 */
#include "bake/atlas/packer.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

#include "bake/support/error.h"

namespace bake {
namespace {

constexpr int kPreferredWidth = 2048;
constexpr int kWidthStep = 64;

/// The free room on a page, as all the largest rectangles that fit in it, which may overlap.
class Room {
public:
    Room(int width, int height) : free_{{0, 0, width, height}} {}

    /// Takes the topmost, then leftmost, place that fits.
    std::optional<Rect> take(int width, int height) {
        std::optional<Rect> best;
        for (const Rect& space : free_) {
            if (space.width < width || space.height < height) continue;
            if (!best || std::pair(space.y, space.x) < std::pair(best->y, best->x)) {
                best = {space.x, space.y, width, height};
            }
        }
        if (best) carve(*best);
        return best;
    }

private:
    // Splits each space that `used` touches into the full strips left of, above, right of and
    // below it. Taking 4 x 3 from the corner of 10 x 10 leaves 6 x 10 on the right and 10 x 7
    // below, which share a corner of 6 x 7.
    void carve(const Rect& used) {
        std::vector<Rect> offcuts;
        for (const Rect& space : free_) {
            if (!space.overlaps(used)) continue;
            offcuts.insert(offcuts.end(),
                           {{space.x, space.y, used.x - space.x, space.height},
                            {space.x, space.y, space.width, used.y - space.y},
                            {used.right(), space.y, space.right() - used.right(), space.height},
                            {space.x, used.bottom(), space.width, space.bottom() - used.bottom()}});
        }
        // After this no free space overlaps a placed box, which is what keeps later boxes from
        // colliding.
        std::erase_if(free_, [&used](const Rect& space) { return space.overlaps(used); });

        // Largest first, so that no offcut is kept before one that contains it.
        std::ranges::stable_sort(offcuts, std::greater(), &Rect::area);
        for (const Rect& offcut : offcuts) {
            const auto covers = [&offcut](const Rect& space) { return space.contains(offcut); };
            // A strip has no area where `used` reaches or passes the edge of the space. One inside
            // a space already kept would add nothing but work.
            if (offcut.area() > 0 && std::ranges::none_of(free_, covers)) free_.push_back(offcut);
        }
    }

    std::vector<Rect> free_;
};

using Queue = std::vector<std::size_t>;

// A box that does not fit is skipped and smaller ones after it are still tried, so the caller has
// to compare the number of places with the queue. The page is only as large as its boxes reach.
Page fill_page(const std::vector<Rect>& boxes, const Queue& queue, int width, int height) {
    Page page;
    Room room(width, height);
    for (const std::size_t index : queue) {
        if (const auto place = room.take(boxes[index].width, boxes[index].height)) {
            page.places[index] = *place;
            page.width = std::max(page.width, place->right());
            page.height = std::max(page.height, place->bottom());
        }
    }
    return page;
}

/// The smallest page that holds the whole queue, or else the largest page, filled.
Page next_page(const std::vector<Rect>& boxes, const Queue& queue, int side) {
    // Summed as a double, because 128 boxes of 4096 x 4096 already exceed an `int`.
    double area = 0;
    for (const std::size_t index : queue) area += boxes[index].area();
    const int preferred = std::min(kPreferredWidth, side);
    // Half the side of a square with the same area: 1,000,000 pixels give 1000 / 2 = 500 as the
    // narrowest width to try.
    const int narrowest = std::clamp(static_cast<int>(std::sqrt(area) / 2), 1, preferred);

    std::optional<Page> best;
    // Widths above the preferred one are tried only if the queue did not fit at the preferred
    // width.
    for (const int widest : {preferred, side}) {
        for (int width = widest; width >= narrowest; width -= kWidthStep) {
            Page page = fill_page(boxes, queue, width, side);
            // The first width that leaves a box over ends the series; narrower ones are not tried.
            if (page.places.size() < queue.size()) break;
            // On a tie the earlier page stays, which was tried at the greater width.
            if (!best || page.width * page.height < best->width * best->height) {
                best = std::move(page);
            }
        }
        if (best) return *best;
    }
    return fill_page(boxes, queue, side, side);
}

}  // namespace

std::vector<Page> pack(const std::vector<Rect>& boxes, int longest_side) {
    Queue queue(boxes.size());
    std::iota(queue.begin(), queue.end(), 0);
    // Height decides, then width. Equal boxes keep the order of the input, so the same input gives
    // the same pages.
    std::ranges::stable_sort(queue, std::greater(), [&boxes](std::size_t index) {
        return std::pair(boxes[index].height, boxes[index].width);
    });

    std::vector<Page> pages;
    while (!queue.empty()) {
        const Page& page = pages.emplace_back(next_page(boxes, queue, longest_side));
        // Not one of the remaining boxes fits an empty page, and without the throw the loop would
        // not end. Boxes that do fit are placed first, so this can show on a later round.
        if (page.places.empty()) throw Error("a box is larger than a page");
        std::erase_if(queue, [&page](std::size_t index) { return page.places.contains(index); });
    }
    return pages;
}

}  // namespace bake
