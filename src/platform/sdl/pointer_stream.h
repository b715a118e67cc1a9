#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/display/touch.h"

union SDL_Event;

namespace platform {

/// Makes one pointer of the mouse and the fingers: whichever presses first holds it until it lets
/// go, and the others are not heard meanwhile.
class PointerStream {
public:
    explicit PointerStream(engine::Vec2 stage_size) : stage_size_(stage_size) {}

    std::vector<engine::PointerEvent> translate(const SDL_Event& event, engine::Vec2 window_size);
    /// Forgets the press that is under way.
    engine::PointerEvent cancel();

private:
    using Source = std::int64_t;

    std::vector<engine::PointerEvent> from(Source source, engine::PointerEvent::Kind kind,
                                           engine::Vec2 share_of_window);

    engine::Vec2 stage_size_;
    std::optional<Source> holder_;
};

}  // namespace platform
