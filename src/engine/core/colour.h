/*
 * Colours as float channels that are multiplied to tint and interpolated to fade, with the ways a
 * picture can blend.
 */
#pragma once

#include <cstdint>

#include "engine/core/geometry.h"

namespace engine {

/// Red, green and blue from 0 to 1. The default, white, tints nothing.
struct Colour {
    float red = 1;
    float green = 1;
    float blue = 1;

    constexpr bool operator==(const Colour&) const = default;
    constexpr Colour operator*(Colour other) const {
        return {red * other.red, green * other.green, blue * other.blue};
    }
};

// Takes 0xRRGGBB and ignores higher bits: 0xFF8000 gives red 1, green 128 / 255, about 0.5, and
// blue 0.
constexpr Colour rgb(std::uint32_t code) {
    const auto channel = [code](int shift) {
        return static_cast<float>(code >> shift & 255) / 255;
    };
    return {channel(16), channel(8), channel(0)};
}

// The ratio is not clamped, so values outside 0 to 1 overshoot the two colours.
constexpr Colour mix(Colour from, Colour to, float ratio) {
    return {mix(from.red, to.red, ratio), mix(from.green, to.green, ratio),
            mix(from.blue, to.blue, ratio)};
}

inline constexpr Colour kWhite = rgb(0xFFFFFF);
inline constexpr Colour kBlack = rgb(0x000000);

enum class Blend : std::uint8_t { normal, add, screen, multiply };

}  // namespace engine
