#pragma once

#include <map>
#include <string_view>

#include "app/assets/sound.h"
#include "engine/ports/audio.h"

namespace engine {
class AssetGroup;
}

namespace zibbo {

class SaveRecord;

struct SoundSlots {
    SoundSlots() = default;
    explicit SoundSlots(const engine::AssetGroup& group);

    std::map<Sound, engine::SoundId> effects;
    std::string_view song1;
};

/// Plays the sounds and the music, as far as the player's two switches allow. The switches live
/// in the save record, so there is no second copy of them to fall out of step.
class Sounds {
public:
    Sounds(engine::Audio& audio, const SoundSlots& slots, SaveRecord& record)
        : audio_(audio), slots_(slots), record_(record) {}

    /// Sounds overlap freely, and muting does not cut off one that has begun.
    void play_sound(Sound sound);

    bool sound_muted() const;
    bool music_muted() const;
    void toggle_sound();
    void toggle_music();

    /// Starts the music from its beginning, unless it is muted, playing or not yet loaded.
    void update_muting();
    void stop_music();

private:
    engine::Audio& audio_;
    const SoundSlots& slots_;
    SaveRecord& record_;
    bool music_playing_ = false;
};

}  // namespace zibbo
