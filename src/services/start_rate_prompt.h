#pragma once

#include "engine/core/log.h"
#include "engine/ports/providers.h"

namespace zibbo {

/// The place for a rating prompt. The game only learns whether one would be supported: it never
/// interrupts the player to ask.
class StartRatePrompt {
public:
    explicit StartRatePrompt(const engine::Rating& service) : service_(service) {}

    void initialize_rate_prompt() const {
        engine::log::trace("rating prompt supported: {}", service_.supported());
    }
    void increment_rate_prompt() const {}

private:
    const engine::Rating& service_;
};

}  // namespace zibbo
