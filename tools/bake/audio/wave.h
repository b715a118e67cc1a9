#pragma once

#include <vector>

namespace bake {

inline constexpr int kSampleRate = 44100;
inline constexpr int kChannels = 2;

/// Stereo samples, left and right in turn. Times are in seconds, and levels in decibels against
/// full scale, which is ±1.
struct Wave {
    std::vector<float> samples;

    double peak() const;

    /// The power of the loudest tenth of a second.
    double level() const;

    void amplify(double decibels);
    void mix_in(const Wave& other, double start);

    /// Drops the quiet before the first sound.
    void trim_start();

    /// Cuts or pads to `length`, and fades the last part of that to nothing.
    void end_at(double length);

    /// Makes a loop of `length`: what rings on after its end is heard under its start.
    void fold(double length);
};

}  // namespace bake
