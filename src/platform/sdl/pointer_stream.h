#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/display/touch.h"
#include "engine/render/stage_fit.h"

union SDL_Event;

namespace platform {

/// Makes one pointer of the mouse and the fingers: whichever presses first holds it until it lets
/// go, and the others are not heard meanwhile. A press on a margin beside the stage is not heard
/// at all, and a mouse that hovers there has left the stage.
class PointerStream {
public:
    /// `window_size` is in the units of mouse positions; `fit` is the one that frames are drawn
    /// through, in pixels.
    std::vector<engine::PointerEvent> translate(const SDL_Event& event, engine::Vec2 window_size,
                                                const engine::StageFit& fit);
    /// Forgets the press that is under way.
    engine::PointerEvent cancel();

private:
    using Source = std::int64_t;

    std::vector<engine::PointerEvent> from(Source source, engine::PointerEvent::Kind kind,
                                           engine::Vec2 share_of_window,
                                           const engine::StageFit& fit);

    std::optional<Source> holder_;
};

}  // namespace platform
