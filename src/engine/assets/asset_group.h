#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/archive.h"
#include "engine/ports/audio.h"
#include "engine/ports/renderer.h"
#include "engine/text/font.h"
#include "engine/time/scope.h"

namespace engine {

/// Where asset groups get their files, and where the files go.
struct AssetSource {
    const Archive& archive;
    Renderer& renderer;
    Audio& audio;
    Clock& clock;
};

/// One folder of the archive, loaded and freed as a whole. The ports decode in the background, but
/// the number of steps that a load takes depends on the files alone, so a game replays exactly. A
/// file that fails to load, and a name that the group lacks, are thrown as AssetError.
class AssetGroup {
public:
    AssetGroup(const AssetSource& source, std::string folder);
    ~AssetGroup() { free(); }

    /// Loads afresh over the next steps and then calls `on_loaded`.
    void load(Action on_loaded);
    /// Loads before it returns.
    void load_now();
    /// Releases every texture and sound at once, and abandons a load that is under way.
    void free();

    /// From 0 when empty to 1 when loaded.
    float progress() const;
    bool loaded() const { return progress() == 1; }

    Texture texture(std::string_view name) const;
    /// The pictures whose name begins with `prefix`, sorted by name.
    Frames frames(std::string_view prefix, std::size_t at_least = 1) const;
    std::shared_ptr<const Font> font(std::string_view name) const;
    SoundId sound(std::string_view name) const;
    /// Music stays encoded; it is decoded as it plays.
    std::string_view music(std::string_view name) const;

private:
    struct Pending {
        std::string path;
        float pixels;
        std::function<bool()> finish;
    };

    void begin();
    void begin_atlas(const Archive::File& map);
    void begin_sound(const Archive::File& file, std::string_view name);
    void finish_files(float pixel_budget);
    std::string path_of(std::string_view name) const;

    AssetSource source_;
    std::string folder_;
    Scope scope_;
    Task loading_;
    std::deque<Pending> pending_;
    std::vector<std::shared_ptr<AtlasId>> atlases_;
    std::map<std::string, Texture, std::less<>> textures_;
    std::map<std::string, SoundId, std::less<>> sounds_;
};

}  // namespace engine
