#pragma once

namespace engine {

/// Maps the share of a tween's time that has passed to the share of its way that is covered.
using Ease = float (*)(float);

namespace ease {

float linear(float t);
float quad_in(float t);
float quad_out(float t);
float sine_in(float t);
float sine_out(float t);
float sine_in_out(float t);
float back_in(float t);
float back_out(float t);
float bounce_out(float t);
float elastic_out(float t);

}  // namespace ease
}  // namespace engine
