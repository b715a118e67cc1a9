#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/window.h"
#include "support/shell.h"

namespace zibbo::test {

/// The real renderer, off screen, for games that run on the virtual clock.
class Studio final : private engine::Renderer {
public:
    Studio(std::filesystem::path folder, Vec2 picture_size);

    /// A device that draws here, with this player's record on it. It lasts until the next call.
    FakeDevice& new_device(const Progress& progress = {});

    /// Writes what the player sees to `<name>.png`.
    void shoot(ScriptedPlayer& player, const std::string& name);

private:
    engine::AtlasId begin_atlas(std::string_view encoded) override {
        return gpu_.begin_atlas(encoded);
    }
    engine::AtlasId add_atlas_on_demand(std::string_view encoded) override {
        return gpu_.add_atlas_on_demand(encoded);
    }
    bool finish_atlas(engine::AtlasId atlas) override { return gpu_.finish_atlas(atlas); }
    void free_atlas(engine::AtlasId atlas) override { gpu_.free_atlas(atlas); }
    void draw(const engine::DrawList& list) override { shot_ = gpu_.snapshot(list); }

    std::filesystem::path folder_;
    platform::Window window_;
    platform::SdlRenderer gpu_{window_};
    platform::SdlRenderer::Snapshot shot_;
    std::unique_ptr<FakeDevice> device_;
};

}  // namespace zibbo::test
