#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

/// The renderer's name for one decoded atlas. Ids are never used twice.
enum class AtlasId : std::uint32_t { none };

/// Where a named picture lies in its atlas.
struct Picture {
    std::string name;
    /// Shared by all pictures of the atlas, and set to `none` when their group is freed.
    std::shared_ptr<const AtlasId> atlas;
    /// From 0 to 1 across the atlas.
    Rect uv;
    /// The part of the picture that was left after trimming, in stage units.
    Rect drawn;
    Vec2 size;
};

/// A cheap, copyable reference to a picture. It does not keep the pixels alive: once its group is
/// freed it still has its size but draws nothing. So does an empty one, whose size is zero.
class Texture {
public:
    Texture() = default;
    explicit Texture(std::shared_ptr<const Picture> picture) : picture_(std::move(picture)) {}

    bool operator==(const Texture&) const = default;

    Vec2 size() const { return picture_ ? picture_->size : Vec2{}; }
    std::string_view name() const { return picture_ ? picture_->name : std::string_view{}; }

    /// Null when there is nothing to draw.
    const Picture* picture() const {
        return picture_ && *picture_->atlas != AtlasId::none ? picture_.get() : nullptr;
    }

private:
    std::shared_ptr<const Picture> picture_;
};

using Frames = std::vector<Texture>;

}  // namespace engine
