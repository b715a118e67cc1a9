/*
 * Turns each visible rectangle into four vertices and files them in a batch. For every batch a
 * grid of bits records the cells its quads may touch, which tells whether a new quad can go back
 * past it unnoticed. Only the first `used_` batches belong to the frame; those beyond keep their
 * memory for later.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::size_t kBatchesToLookBack = 8;

// Colour is multiplied by alpha and rounded: full red at alpha 0.5 gives 128. For `add` only the
// alpha byte becomes zero, so what lies beneath keeps its full strength.
std::array<std::uint8_t, 4> vertex_colour(const Paint& paint) {
    const float alpha = std::clamp(paint.alpha, 0.f, 1.f) * 255;
    const auto byte = [](float value) {
        return static_cast<std::uint8_t>(std::min(value + 0.5f, 255.f));
    };
    return {byte(paint.tint.red * alpha), byte(paint.tint.green * alpha),
            byte(paint.tint.blue * alpha), byte(paint.blend == Blend::add ? 0 : alpha)};
}

bool same_quads(const Batch& one, const Batch& other) {
    static_assert(sizeof(Vertex) == 20, "comparing bytes needs a vertex without padding");
    return one.atlas == other.atlas && one.blend == other.blend &&
           std::ranges::equal(std::as_bytes(std::span(one.vertices)),
                              std::as_bytes(std::span(other.vertices)));
}

}  // namespace

void DrawList::add(const Texture& texture, const Paint& paint) {
    if (const Picture* picture = texture.picture())
        add(*picture->atlas, picture->drawn, picture->uv, paint);
}

void DrawList::add(AtlasId atlas, const Rect& area, const Rect& uv, const Paint& paint) {
    const Rect box = paint.transform.of_rect(area);
    if (paint.alpha <= 0 || !box.overlaps(stage_)) return;
    if (box.min.x == box.max.x || box.min.y == box.max.y) return;

    const Footprint footprint = footprint_of(box);
    // Done before a batch is chosen, so that added and normal quads can share one. `vertex_colour`
    // still needs the blend in `paint`.
    const Blend blend = paint.blend == Blend::add ? Blend::normal : paint.blend;
    const std::size_t index = batch_for(atlas, blend, footprint);
    for (int row = footprint.first_row; row <= footprint.last_row; ++row)
        coverage_[index][row] |= footprint.columns;

    const auto colour = vertex_colour(paint);
    const Transform& map = paint.transform;
    const std::array<Vertex, 4> quad{{
        {map.of_point(area.min), colour, uv.min},
        {map.of_point({area.max.x, area.min.y}), colour, {uv.max.x, uv.min.y}},
        {map.of_point(area.max), colour, uv.max},
        {map.of_point({area.min.x, area.max.y}), colour, {uv.min.x, uv.max.y}},
    }};
    std::vector<Vertex>& vertices = batches_[index].vertices;
    vertices.insert(vertices.end(), quad.begin(), quad.end());
}

DrawList::Footprint DrawList::footprint_of(const Rect& box) const {
    const auto cell = [](float position, float extent) {
        return static_cast<int>(std::clamp(position / extent * kGrid, 0.f, kGrid - 1.f));
    };
    const int first_column = cell(box.min.x, stage_.max.x);
    const int last_column = cell(box.max.x, stage_.max.x);
    // For columns 3 to 5, all ones shifted right by 29 leave three bits, which then move left by
    // 3. Edges off the stage are clamped to the outermost cells.
    return {~0u >> (kGrid - 1 - (last_column - first_column)) << first_column,
            cell(box.min.y, stage_.max.y), cell(box.max.y, stage_.max.y)};
}

// Walks back from the newest batch. A match is tested before overlap, since a quad added to its
// own kind still lands on top there. Overlap with another kind ends the search: any earlier batch
// would put the quad underneath. Shared cells count as overlap even if the quads do not meet,
// which costs a batch but never the order.
std::size_t DrawList::batch_for(AtlasId atlas, Blend blend, const Footprint& footprint) {
    const std::size_t earliest = used_ - std::min(used_, kBatchesToLookBack);
    for (std::size_t i = used_; i-- > earliest;) {
        if (batches_[i].atlas == atlas && batches_[i].blend == blend) return i;
        std::uint32_t covered = 0;
        for (int row = footprint.first_row; row <= footprint.last_row; ++row)
            covered |= coverage_[i][row];
        if ((covered & footprint.columns) != 0) break;
    }
    if (used_ == batches_.size()) {
        batches_.emplace_back();
        coverage_.emplace_back();
    }
    // The slot may hold an earlier frame's quads and coverage, as `clear()` resets only the count.
    batches_[used_].atlas = atlas;
    batches_[used_].blend = blend;
    batches_[used_].vertices.clear();
    coverage_[used_] = {};
    return used_++;
}

std::size_t DrawList::quad_count() const {
    std::size_t count = 0;
    for (const Batch& batch : batches()) count += batch.vertices.size() / 4;
    return count;
}

bool DrawList::operator==(const DrawList& other) const {
    return std::ranges::equal(batches(), other.batches(), same_quads);
}

}  // namespace engine
