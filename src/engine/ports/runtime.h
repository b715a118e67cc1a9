#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace engine {

using WallTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// What the game asks of the system around it.
class Runtime {
public:
    virtual ~Runtime() = default;

    /// The device's clock, which the player may set to anything at any time.
    virtual WallTime now() = 0;
    /// Unpredictable whatever the game's seed.
    virtual std::uint64_t secure_random() = 0;
    virtual void open_url(const std::string& url) = 0;
    /// Ends the program once the current frame is over.
    virtual void exit() = 0;
};

}  // namespace engine
