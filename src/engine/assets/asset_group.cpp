/*
 * Loads the atlases and sounds of one archive folder in two halves. The begin functions hand
 * encoded bytes to the renderer and audio ports and queue what still has to be completed, and
 * finish_files works through that queue in order. A gradual load spends one pixel budget per call
 * of its frame callback, while load_now runs the queue out at once. Fonts and music stand outside
 * this: they are read from the archive when asked for.
 */
#include "engine/assets/asset_group.h"

#include <limits>

#include <fmt/core.h>

#include "engine/assets/xml.h"

namespace engine {
namespace {

// Counting pixels instead of time keeps the number of steps the same on fast and slow machines.
constexpr float kPixelsPerStep = 8e6;

constexpr std::string_view kFontEnding = ".font.xml";
constexpr std::string_view kAtlasEnding = ".xml";
constexpr std::string_view kMusicEnding = ".music.ogg";
constexpr std::string_view kSoundEnding = ".ogg";

// The uv rectangle uses raw atlas pixels, while everything drawn is divided by the density. With
// density 2, a picture 200 pixels wide at x = 512 in a 1024-wide atlas starts at u = 0.5 and is
// drawn 100 units wide.
Picture picture_from(pugi::xml_node element, Vec2 atlas_size) {
    const float density = element.attribute("density").as_float(1);
    const Vec2 pixels = pair_in(element, "width", "height");
    const Transform to_uv{{1 / atlas_size.x, 0}, {0, 1 / atlas_size.y}, {}};
    return {
        .name = element.attribute("name").as_string(),
        .uv = to_uv.of_rect(Rect::at(pair_in(element, "x", "y"), pixels)),
        .drawn = Rect::at(pair_in(element, "left", "top") / density, pixels / density),
        .size = pair_in(element, "full-width", "full-height") / density,
    };
}

}  // namespace

AssetGroup::AssetGroup(const AssetSource& source, std::string folder)
    : source_(source), folder_(std::move(folder)), scope_(source.clock) {}

void AssetGroup::load(Action on_loaded) {
    begin();
    loading_ = scope_.on_frame([this, on_loaded = std::move(on_loaded)] {
        finish_files(kPixelsPerStep);
        if (!pending_.empty()) return;
        // Cancelling comes first because on_loaded may start another load, whose new task would
        // otherwise be cancelled here.
        loading_.cancel();
        on_loaded();
    });
}

void AssetGroup::load_now() {
    begin();
    finish_files(std::numeric_limits<float>::infinity());
}

void AssetGroup::free() {
    loading_.cancel();
    pending_.clear();
    // Pictures share this id cell with the group, so writing none into it also reaches textures
    // that are still held elsewhere.
    for (const auto& atlas : atlases_)
        source_.renderer.free_atlas(std::exchange(*atlas, AtlasId::none));
    for (const auto& [name, sound] : sounds_) source_.audio.free_sound(sound);
    atlases_.clear();
    textures_.clear();
    sounds_.clear();
}

// On-demand atlases count as files but are never pending, so they count as done from the start.
// With three atlases, one sound and one entry pending, the result is 0.75.
float AssetGroup::progress() const {
    const auto files = static_cast<float>(atlases_.size() + sounds_.size());
    return files == 0 ? 0 : 1 - static_cast<float>(pending_.size()) / files;
}

void AssetGroup::begin() {
    free();
    // The prefix ends in a slash, so folder "ui" does not pick up files of "ui2".
    const std::string prefix = path_of("");
    for (const Archive::File& file : source_.archive.list(prefix)) {
        std::string_view name = file.path.substr(prefix.size());
        // These endings also match the shorter ".xml" and ".ogg" below, so they have to be ruled
        // out first.
        if (name.ends_with(kFontEnding) || name.ends_with(kMusicEnding)) continue;
        if (name.ends_with(kAtlasEnding)) begin_atlas(file);
        if (name.ends_with(kSoundEnding)) {
            name.remove_suffix(kSoundEnding.size());
            begin_sound(file, name);
        }
    }
}

void AssetGroup::begin_atlas(const Archive::File& map) {
    const XmlFile file(map.path, map.bytes, "atlas");
    const Vec2 size = pair_in(file.root(), "width", "height");
    const std::string path = path_of(file.root().attribute("image").as_string());
    const std::string_view encoded = source_.archive.read(path);
    Renderer& renderer = source_.renderer;
    // An on-demand atlas gets no pending entry, so it neither uses the budget nor delays the end
    // of the load.
    if (file.root().attribute("on-demand").as_bool()) {
        atlases_.push_back(std::make_shared<AtlasId>(renderer.add_atlas_on_demand(encoded)));
    } else {
        const AtlasId id = renderer.begin_atlas(encoded);
        atlases_.push_back(std::make_shared<AtlasId>(id));
        pending_.push_back(
            {path, size.x * size.y, [&renderer, id] { return renderer.finish_atlas(id); }});
    }

    for (const pugi::xml_node element : file.root().children("picture")) {
        const auto picture = std::make_shared<Picture>(picture_from(element, size));
        picture->atlas = atlases_.back();
        // If two maps name the same picture, emplace keeps the one that came first in path order.
        textures_.emplace(picture->name, picture);
    }
}

void AssetGroup::begin_sound(const Archive::File& file, std::string_view name) {
    const SoundId id = source_.audio.begin_sound(name, file.bytes);
    // A sound costs no pixels, yet it waits its turn behind whatever was queued before it.
    sounds_.emplace(name, id);
    pending_.push_back(
        {std::string(file.path), 0, [this, id] { return source_.audio.finish_sound(id); }});
}

// The budget is checked before each file, not against its size, so even a file larger than the
// budget gets finished. With 8,000,000 pixels and atlases of 2048 by 2048, the first leaves
// 3,805,696 and the second overshoots, so the third waits for the next call.
void AssetGroup::finish_files(float pixel_budget) {
    for (; !pending_.empty() && pixel_budget > 0; pending_.pop_front()) {
        const Pending& file = pending_.front();
        if (!file.finish()) throw AssetError(file.path, "it is damaged, or memory has run out");
        pixel_budget -= file.pixels;
    }
}

std::string AssetGroup::path_of(std::string_view name) const {
    return fmt::format("{}/{}", folder_, name);
}

Texture AssetGroup::texture(std::string_view name) const {
    const auto found = textures_.find(name);
    if (found == textures_.end()) throw AssetError(path_of(name), "there is no such picture");
    return found->second;
}

// The map is sorted by name, so all matches form one run that starts at lower_bound. The order is
// that of text: "run10" comes before "run2" unless the numbers are padded with zeros.
Frames AssetGroup::frames(std::string_view prefix, std::size_t at_least) const {
    Frames frames;
    for (auto next = textures_.lower_bound(prefix);
         next != textures_.end() && next->first.starts_with(prefix); ++next)
        frames.push_back(next->second);
    if (frames.size() < at_least)
        throw AssetError(path_of(prefix), fmt::format("it has {} of the {} frames it needs",
                                                      frames.size(), at_least));
    return frames;
}

// Each call parses the file and builds a new Font. Its picture must already be in textures_, so
// the group has to be loading or loaded, or texture throws.
std::shared_ptr<const Font> AssetGroup::font(std::string_view name) const {
    const std::string path = path_of(name).append(kFontEnding);
    const XmlFile file(path, source_.archive.read(path), "font");
    const auto code_in = [](pugi::xml_node element, const char* attribute) {
        return static_cast<unsigned char>(element.attribute(attribute).as_uint());
    };

    const auto font = std::make_shared<Font>();
    font->texture = texture(file.root().attribute("picture").as_string());
    font->line_height = file.root().attribute("line-height").as_float();
    for (const pugi::xml_node glyph : file.root().children("glyph")) {
        font->glyphs[code_in(glyph, "code")] = {
            .source = Rect::at(pair_in(glyph, "x", "y"), pair_in(glyph, "width", "height")),
            .offset = pair_in(glyph, "left", "top"),
            .advance = glyph.attribute("advance").as_float(),
        };
    }
    for (const pugi::xml_node pair : file.root().children("kerning"))
        font->kerning[{code_in(pair, "first"), code_in(pair, "second")}] =
            pair.attribute("amount").as_float();
    return font;
}

SoundId AssetGroup::sound(std::string_view name) const {
    const auto found = sounds_.find(name);
    if (found == sounds_.end()) throw AssetError(path_of(name), "there is no such sound");
    return found->second;
}

// The view points into the archive's block, so it needs no load and outlasts free.
std::string_view AssetGroup::music(std::string_view name) const {
    return source_.archive.read(path_of(name).append(kMusicEnding));
}

}  // namespace engine
