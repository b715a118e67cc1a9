#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/colour.h"
#include "engine/core/geometry.h"
#include "engine/render/texture.h"

namespace engine {

/// What a node hands down to its children while it is drawn.
struct Paint {
    Transform transform;
    Colour tint;
    float alpha = 1;
    Blend blend = Blend::normal;
};

struct Vertex {
    Vec2 position;
    /// Premultiplied red, green, blue and alpha.
    std::array<std::uint8_t, 4> colour;
    Vec2 uv;
};

/// Quads that one draw call can take: four vertices each, clockwise from the top left.
struct Batch {
    AtlasId atlas = AtlasId::none;
    /// Never `add`: with premultiplied colours, that is `normal` with an alpha of zero.
    Blend blend = Blend::normal;
    std::vector<Vertex> vertices;
};

/// One frame as a few batches of quads. What cannot be seen is left out, and a quad joins an
/// earlier batch of its kind whenever nothing drawn in between lies under it, so the picture is
/// the same as if every quad were drawn in turn.
class DrawList {
public:
    explicit DrawList(Vec2 stage_size) : stage_{{}, stage_size} {}

    void clear() { used_ = 0; }
    void add(const Texture& texture, const Paint& paint);
    /// With no atlas, a rectangle in the plain tint.
    void add(AtlasId atlas, const Rect& area, const Rect& uv, const Paint& paint);

    std::span<const Batch> batches() const { return std::span(batches_).first(used_); }
    Vec2 stage_size() const { return stage_.max; }
    std::size_t quad_count() const;

    bool operator==(const DrawList& other) const;

private:
    /// The stage as a coarse grid of bits, one word per row.
    static constexpr int kGrid = 32;
    using Coverage = std::array<std::uint32_t, kGrid>;

    struct Footprint {
        std::uint32_t columns;
        int first_row;
        int last_row;
    };

    Footprint footprint_of(const Rect& box) const;
    std::size_t batch_for(AtlasId atlas, Blend blend, const Footprint& footprint);

    Rect stage_;
    // Both only grow, so that a running game allocates nothing here.
    std::vector<Batch> batches_;
    std::vector<Coverage> coverage_;
    std::size_t used_ = 0;
};

}  // namespace engine
