#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ports/renderer.h"
#include "engine/render/stage_fit.h"

namespace platform {

class Window;

/// Draws on the GPU through SDL, one call per batch, and decodes atlases on threads of their own.
/// The stage is fitted to the window, with margins of a plain dark colour at its sides or above and
/// below. Throws std::runtime_error when the machine has no renderer that can blend as the game
/// needs.
class SdlRenderer final : public engine::Renderer {
public:
    /// Rows from the top; red, green and blue for each pixel.
    struct Snapshot {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> pixels;
    };

    explicit SdlRenderer(Window& window);
    ~SdlRenderer() override;

    engine::AtlasId begin_atlas(std::string_view encoded) override;
    engine::AtlasId add_atlas_on_demand(std::string_view encoded) override;
    bool finish_atlas(engine::AtlasId atlas) override;
    void free_atlas(engine::AtlasId atlas) override;
    void draw(const engine::DrawList& list) override;

    long frames_drawn() const;
    /// Where a stage of this size is drawn now, in pixels, which on a dense display are smaller
    /// than the units of mouse positions.
    engine::StageFit fit(engine::Vec2 stage_size) const;

    /// Uploads every atlas again, after the GPU has lost them.
    void restore_atlases();
    /// The pixels that `draw` would show.
    Snapshot snapshot(const engine::DrawList& list);

private:
    struct State;

    void load_now(engine::AtlasId id);
    void hold_only_what_is_demanded(const engine::DrawList& list);
    void paint(const engine::DrawList& list);

    std::unique_ptr<State> state_;
};

}  // namespace platform
