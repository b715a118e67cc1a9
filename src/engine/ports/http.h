#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace engine {

/// Posts forms without ever blocking a frame.
class Http {
public:
    /// Gets the answer's body whatever its status, or nothing when no answer could be had.
    using Completion = std::function<void(std::optional<std::string> body)>;

    virtual ~Http() = default;

    /// `done` is called once, from a later `poll`; wrap it with `Scope::guard`.
    virtual void post(const std::string& url, std::string form, Completion done) = 0;
    /// Moves requests along and completes those that have ended. With `patience`, it first waits
    /// up to that long for something to happen.
    virtual void poll(std::chrono::milliseconds patience) = 0;
};

}  // namespace engine
