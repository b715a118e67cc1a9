#pragma once

#include "engine/ports/providers.h"

namespace platform {

/// A desktop has no store in which to rate the game.
class NoRating final : public engine::Rating {
public:
    bool supported() const override { return false; }
};

}  // namespace platform
