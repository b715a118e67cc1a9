#include "engine/time/ease.h"

#include <cmath>
#include <numbers>

namespace engine::ease {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float reversed(Ease ease, float t) {
    return 1 - ease(1 - t);
}

}  // namespace

float linear(float t) {
    return t;
}

float quad_in(float t) {
    return t * t;
}

float quad_out(float t) {
    return reversed(quad_in, t);
}

float sine_in(float t) {
    return reversed(sine_out, t);
}

float sine_out(float t) {
    return std::sin(t * kPi / 2);
}

float sine_in_out(float t) {
    return (1 - std::cos(t * kPi)) / 2;
}

float back_in(float t) {
    constexpr float kPull = 1.70158f;  // Backs up by a tenth of the way.
    return t * t * ((kPull + 1) * t - kPull);
}

float back_out(float t) {
    return reversed(back_in, t);
}

float bounce_out(float t) {
    // A fall of one unit of time, then three bounces, each half as long as the one before.
    float time = t * 2.75f;
    if (time < 1) return time * time;
    time -= 1;
    float half_span = 0.5f;
    while (time > 2 * half_span && half_span > 0.125f) {
        time -= 2 * half_span;
        half_span /= 2;
    }
    return 1 - time * (2 * half_span - time);
}

float elastic_out(float t) {
    constexpr float kPeriod = 0.3f;
    return t >= 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / kPeriod);
}

}  // namespace engine::ease
