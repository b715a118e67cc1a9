#pragma once

#include <string_view>

#include "engine/render/texture.h"

namespace engine {

class DrawList;

/// Holds atlases and draws frames, each as large as it fits whole, in its own shape, on whatever it
/// draws on.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// Starts decoding a premultiplied picture. The bytes stay valid until the atlas is freed.
    virtual AtlasId begin_atlas(std::string_view encoded) = 0;
    /// Waits until the atlas can be drawn; false when it never can.
    virtual bool finish_atlas(AtlasId atlas) = 0;
    /// An atlas that is ready at once, and is decoded only for as long as frames show it.
    virtual AtlasId add_atlas_on_demand(std::string_view encoded) = 0;
    virtual void free_atlas(AtlasId atlas) = 0;

    virtual void draw(const DrawList& list) = 0;
};

}  // namespace engine
