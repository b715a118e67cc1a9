#pragma once

#include <array>
#include <vector>

#include "app/assets/assets.h"
#include "screens/map/scenery/layers.h"
#include "screens/map/strip.h"

namespace zibbo::map {

/// The birds, weather and glitter that bring a page to life. Only one page's set runs at a time.
class Scenery : public Node {
public:
    Scenery(Stage& stage, const Assets& assets);

    /// Ends the set that is running, and builds this page's afresh.
    void show_animations(int page);

private:
    /// For each page, its layers from the bottom up.
    using Sets = std::array<std::vector<Layer>, kPageCount>;

    static Sets read_sets(const Assets& assets);

    const Sets sets_;
};

}  // namespace zibbo::map
