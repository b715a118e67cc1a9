#pragma once

#include <memory>

#include "engine/ports/audio.h"

namespace platform {

/// Sound through SDL_mixer. Without a sound device it accepts everything and plays nothing.
class SdlAudio final : public engine::Audio {
public:
    SdlAudio();
    ~SdlAudio() override;

    engine::SoundId begin_sound(std::string_view name, std::string_view encoded) override;
    bool finish_sound(engine::SoundId sound) override;
    void free_sound(engine::SoundId sound) override;
    void play_sound(engine::SoundId sound) override;
    void play_music(std::string_view encoded) override;
    void stop_music() override;

private:
    struct Device;

    std::unique_ptr<Device> device_;
};

}  // namespace platform
