#pragma once

#include <vector>

#include "engine/display/image.h"
#include "screens/map/map_screen.h"
#include "support/shell.h"

namespace zibbo::test {

/// A started game with the map's pictures in, on which the map can be opened time and again.
class MapVisit {
public:
    MapVisit() {
        game.assets.map.load_now();
        game.assets.map_animations.load_now();
        shell.opened.clear();
    }

    /// Replaces the map with one for this level, and waits for its first pages.
    void open(int level) {
        if (screen_) screen_->remove();
        game.assets.individual_maps.free_all();
        game.player.level = level;
        screen_ = game.mother_sprite.add<MapScreen>(game);
        wait_for_pages();
    }

    void wait_for_pages() {
        player.wait_until([this] { return !game.loading.visible; });
    }

    /// Pulls the map down in one step, and lets go without a fling.
    void pull(float distance) {
        player.press(kGrip);
        player.hover(kGrip + Vec2{0, distance});
        wait_for_pages();
        player.release(kGrip);
    }

    float scroll() const { return all<map::PageWindow>().at(0)->stage_transform().origin.y; }

    std::vector<int> pages_held() const {
        std::vector<int> held;
        for (int page = 1; page <= map::kPageCount; ++page)
            if (game.assets.individual_maps.loaded(page)) held.push_back(page);
        return held;
    }

    /// Whether page pictures that can be drawn fill the stage, as far as the strip reaches.
    bool pages_fill_stage() const {
        const std::vector<Image*> pages = player.visible("map");
        const float top = std::max(scroll() - map::kTopScroll, 0.f);
        const float bottom = kStageSize.y + std::min(scroll(), 0.f);
        for (float y = top + 0.5f; y < bottom; y += (kStageSize.y - 1) / 40) {
            const auto covers = [y](const Image* page) {
                return page->texture.picture() &&
                       page->stage_transform().of_rect(page->bounds()).contains({1, y});
            };
            if (std::ranges::none_of(pages, covers)) return false;
        }
        return true;
    }

    /// Every node of a kind, in view or not, bottom first.
    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> found;
        gather(game.mother_sprite, found);
        return found;
    }

    std::vector<Image*> pictures(std::string_view prefix) const {
        std::vector<Image*> images = all<Image>();
        std::erase_if(images, [=](Image* one) { return !one->texture.name().starts_with(prefix); });
        return images;
    }

    static constexpr Vec2 kGrip{20, 600};

    FakeDevice device;
    Shell shell{device};
    Game& game = shell.game;
    ScriptedPlayer& player = shell.player;
    const map::HoleTable holes{baked_assets()};

private:
    template <class T>
    static void gather(Node& node, std::vector<T*>& found) {
        if (auto* match = dynamic_cast<T*>(&node)) found.push_back(match);
        for (const auto& child : node.children()) gather(*child, found);
    }

    Handle<Node> screen_;
};

}  // namespace zibbo::test
