#pragma once

#include <string_view>
#include <vector>

#include "engine/core/colour.h"

namespace engine {

/// How an emitter behaves; assets/particles/README.md describes the XML. Lengths are in stage
/// units, times in seconds and angles in radians.
struct ParticleConfig {
    /// A number that each particle draws from `value` ± `spread`.
    struct Range {
        float value = 0;
        float spread = 0;
    };

    /// A particle's look at the share `at` of its life.
    struct Key {
        float at = 0;
        float size = 1;
        float alpha = 1;
        Colour colour;
    };

    /// Throws AssetError, naming `name`, on anything it does not understand.
    static ParticleConfig parse(std::string_view name, std::string_view xml);

    float rate = 0;
    int burst = 0;
    Blend blend = Blend::normal;
    bool faces_heading = false;
    std::vector<Colour> colours;

    Vec2 area;
    Vec2 gravity;
    Range life{1};
    Range size{32};
    Range direction;
    Range speed;
    Range drag;
    Range rotation;
    Range spin;
    Range sway;
    Range flutter;
    Range frequency{1};
    std::vector<Key> keys;
};

}  // namespace engine
