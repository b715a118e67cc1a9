/*
 * Builds the asset groups and loads map pages in batches. Page numbers start at 1 and positions in
 * the deque at 0, so page 3 is the group "map3" at index 2.
 */
#include "app/assets/assets.h"

#include <memory>

namespace zibbo {
namespace {

std::string page_name(int page) {
    return "map" + std::to_string(page);
}

}  // namespace

MapPages::MapPages(const engine::AssetSource& source) {
    for (int page = 1; page <= kWorldCount; ++page) groups_.emplace_back(source, page_name(page));
}

void MapPages::load(std::span<const int> pages, const Action& on_loaded) {
    // Shared by the callbacks, which may run after this call has returned; the one that brings it
    // to zero reports the batch.
    const auto waiting = std::make_shared<int>(0);
    for (const int page : pages) {
        if (page < 1 || page > kWorldCount) continue;
        ++*waiting;
        groups_[page - 1].load([waiting, on_loaded] {
            if (--*waiting == 0) on_loaded();
        });
    }
    // With an empty list, or only numbers such as 0, no group would ever call back.
    if (*waiting == 0) on_loaded();
}

void MapPages::free_all() {
    for (engine::AssetGroup& group : groups_) group.free();
}

Texture MapPages::texture(int page) const {
    return groups_.at(page - 1).texture(page_name(page));
}

Assets::Assets(const engine::AssetSource& source)
    : archive(source.archive),
      particles(source.archive),
      boot(source, "boot"),
      core(source, "core"),
      sounds(source, "sounds"),
      zibbo_walk(source, "zibbo_walk"),
      home(source, "home"),
      legend(source, "legend"),
      map(source, "map"),
      map_animations(source, "map_animations"),
      individual_maps(source),
      game(source, "game") {}

}  // namespace zibbo
