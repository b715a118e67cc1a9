#pragma once

#include <chrono>

#include "engine/display/node.h"
#include "engine/render/texture.h"

namespace engine {
class Button;
class Clip;
class Emitter;
class Image;
class Rectangle;
class Text;
}  // namespace engine

/// The engine's everyday words, which all game code uses without a prefix.
namespace zibbo {

using namespace std::chrono_literals;
namespace ease = engine::ease;

using engine::Action;
using engine::Blend;
using engine::Button;
using engine::by;
using engine::ChildScope;
using engine::Clip;
using engine::Colour;
using engine::Emitter;
using engine::Frames;
using engine::Handle;
using engine::Image;
using engine::Node;
using engine::Phase;
using engine::Rect;
using engine::Rectangle;
using engine::rgb;
using engine::Scope;
using engine::Seconds;
using engine::Stage;
using engine::Task;
using engine::Text;
using engine::Texture;
using engine::Timeline;
using engine::Touch;
using engine::Vec2;

inline constexpr Vec2 kStageSize{2048, 1200};
inline constexpr Vec2 kStageCentre = kStageSize / 2;

}  // namespace zibbo
