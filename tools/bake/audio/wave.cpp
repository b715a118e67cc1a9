/*
 * Does the arithmetic on stereo samples held in memory. Times become sample counts in one place,
 * which gives whole left and right pairs, so cutting and shifting never swap the channels.
 * Decibels are turned into plain factors just before use, and silence measures as minus infinity.
 */
#include "bake/audio/wave.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

constexpr double kLevelWindow = 0.1;
constexpr double kQuietBelowPeak = 50;
constexpr double kFadedShare = 0.3;

std::size_t samples_in(double seconds) {
    // Rounded before the channels are counted, so the result is even: 0.1 seconds is 4410 pairs,
    // or 8820 samples. The time must not be negative, as the result is unsigned.
    return kChannels * static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

double to_decibels(double amplitude) {
    return 20 * std::log10(amplitude);
}

float to_amplitude(double decibels) {
    return static_cast<float>(std::pow(10, decibels / 20));
}

}  // namespace

double Wave::peak() const {
    float highest = 0;
    for (const float sample : samples) highest = std::max(highest, std::abs(sample));
    return to_decibels(highest);
}

double Wave::level() const {
    const std::size_t window = samples_in(kLevelWindow);
    double energy = 0;
    double most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        energy += samples[i] * samples[i];
        // The window slides: the newest square is added and the one that drops out is taken off,
        // so one pass is enough.
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    // Divides by the full window even if the wave is shorter, as though silence filled the rest. A
    // steady 0.5 comes to about -6 dB.
    return to_decibels(std::sqrt(most / static_cast<double>(window)));
}

void Wave::amplify(double decibels) {
    const float factor = to_amplitude(decibels);
    for (float& sample : samples) sample *= factor;
}

void Wave::mix_in(const Wave& other, double start) {
    const std::size_t offset = samples_in(start);
    // Grows the wave if needed but never shrinks it; the new samples are zero.
    samples.resize(std::max(samples.size(), offset + other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i) samples[offset + i] += other.samples[i];
}

void Wave::trim_start() {
    const float quiet = to_amplitude(peak() - kQuietBelowPeak);
    const auto first =
        std::ranges::find_if(samples, [quiet](float sample) { return std::abs(sample) > quiet; });
    // Steps back to the left sample of the pair: if the first loud one is at index 7, six are
    // erased.
    samples.erase(samples.begin(), first - (first - samples.begin()) % kChannels);
}

void Wave::end_at(double length) {
    samples.resize(samples_in(length));
    const std::size_t fade = samples_in(length * kFadedShare);
    for (std::size_t from_end = 0; from_end < fade; ++from_end) {
        const double share = static_cast<double>(from_end) / static_cast<double>(fade);
        // Half a cosine wave, counted from the end: the last sample is multiplied by 0, the middle
        // of the fade by a half. For 2 seconds the fade takes the last 0.6.
        samples[samples.size() - 1 - from_end] *=
            static_cast<float>((1 - std::cos(share * std::numbers::pi)) / 2);
    }
}

void Wave::fold(double length) {
    const std::size_t loop = samples_in(length);
    // In a loop of 2 seconds, what sounds at 2.5 is added at 0.5. The remainder lets a long tail
    // wrap round more than once.
    for (std::size_t i = loop; i < samples.size(); ++i) samples[i % loop] += samples[i];
    samples.resize(loop);
}

}  // namespace bake
