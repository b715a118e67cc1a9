#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

enum class SoundId : std::uint32_t { none };

/// Plays any number of overlapping sounds, and one piece of music. Encoded bytes stay valid for as
/// long as the port lives.
class Audio {
public:
    virtual ~Audio() = default;

    /// Starts decoding a sound.
    virtual SoundId begin_sound(std::string_view name, std::string_view encoded) = 0;
    /// Waits until the sound can be played; false when it never can.
    virtual bool finish_sound(SoundId sound) = 0;
    virtual void free_sound(SoundId sound) = 0;
    virtual void play_sound(SoundId sound) = 0;

    /// Loops from the beginning, in place of any music that is playing.
    virtual void play_music(std::string_view encoded) = 0;
    virtual void stop_music() = 0;
};

}  // namespace engine
