#pragma once

#include "engine/ports/audio.h"
#include "engine/ports/http.h"
#include "engine/ports/renderer.h"
#include "engine/ports/runtime.h"
#include "engine/ports/storage.h"

namespace engine {

/// Everything outside the game, real or fake. The ports outlive the game that they are given to.
struct Ports {
    Renderer& renderer;
    Audio& audio;
    Http& http;
    Storage& storage;
    Runtime& runtime;
};

}  // namespace engine
