#pragma once

#include "engine/ports/runtime.h"

namespace platform {

/// The system's clock and random source; links and the wish to exit go through SDL.
class SdlRuntime final : public engine::Runtime {
public:
    engine::WallTime now() override;
    std::uint64_t secure_random() override;
    void open_url(const std::string& url) override;
    void exit() override;
};

}  // namespace platform
