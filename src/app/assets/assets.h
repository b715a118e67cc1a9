#pragma once

#include <deque>
#include <span>
#include <string>
#include <utility>

#include "app/assets/particles.h"
#include "app/assets/slots.h"
#include "app/assets/sounds.h"
#include "engine/assets/asset_group.h"

namespace zibbo {

/// An asset group together with its slots, which are bound afresh by every load. Once the group is
/// freed the slots can still be read, but their pictures draw nothing.
template <class GroupSlots>
class SlotGroup : public GroupSlots {
public:
    SlotGroup(const engine::AssetSource& source, std::string folder)
        : files_(source, std::move(folder)) {}

    void load(Action on_loaded) {
        files_.load([this, on_loaded = std::move(on_loaded)] {
            bind();
            on_loaded();
        });
    }
    void load_now() {
        files_.load_now();
        bind();
    }
    void free() { files_.free(); }
    bool loaded() const { return files_.loaded(); }

private:
    void bind() { static_cast<GroupSlots&>(*this) = GroupSlots(files_); }

    engine::AssetGroup files_;
};

/// The nine world pages, numbered from 1. Each is a group of its own, to be held only while the
/// player is near it.
class MapPages {
public:
    explicit MapPages(const engine::AssetSource& source);

    /// Numbers that are no page are passed over.
    void load(std::span<const int> pages, const Action& on_loaded);
    void free(int page) { groups_.at(page - 1).free(); }
    void free_all();

    bool loaded(int page) const { return groups_.at(page - 1).loaded(); }
    Texture texture(int page) const;

private:
    std::deque<engine::AssetGroup> groups_;
};

/// Everything the game draws and plays. Which groups are loaded when is up to the Switches.
struct Assets {
    explicit Assets(const engine::AssetSource& source);

    /// For the data files: levels, map positions, texts.
    const engine::Archive& archive;
    const Particles particles;

    SlotGroup<BootSlots> boot;
    SlotGroup<CoreSlots> core;
    SlotGroup<SoundSlots> sounds;
    SlotGroup<ZibboWalkSlots> zibbo_walk;
    SlotGroup<HomeSlots> home;
    SlotGroup<LegendSlots> legend;
    SlotGroup<MapSlots> map;
    SlotGroup<MapAnimationSlots> map_animations;
    MapPages individual_maps;
    SlotGroup<GameSlots> game;
};

}  // namespace zibbo
