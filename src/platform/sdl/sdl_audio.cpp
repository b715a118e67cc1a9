#include "platform/sdl/sdl_audio.h"

#include <future>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/log.h"
#include "platform/owned.h"

namespace platform {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 2048;
// Two sounds for every cell of the largest board, and some to spare.
constexpr int kChannels = 192;
// Copies of a sound that start in the same buffer add up in phase: all they bring is distortion.
constexpr Uint64 kSameMomentMs = 1000 * kBufferFrames / kSampleRate;

using Chunk = Owned<Mix_Chunk, Mix_FreeChunk>;

struct Sound {
    std::future<Chunk> decoding;
    Chunk chunk;
    Uint64 playable_from = 0;
};

SDL_RWops* stream_over(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

struct SdlAudio::Device {
    std::map<engine::SoundId, Sound> sounds;
    std::uint32_t last_id = 0;
    Owned<Mix_Music, Mix_FreeMusic> music;
};

SdlAudio::SdlAudio() {
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) != 0) {
        engine::log::warning("playing without sound: {}", Mix_GetError());
        return;
    }
    // The decoder would otherwise set itself up on first use, on several threads at once.
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(kChannels);
    device_ = std::make_unique<Device>();
}

SdlAudio::~SdlAudio() {
    if (!device_) return;
    device_.reset();
    Mix_CloseAudio();
    Mix_Quit();
}

engine::SoundId SdlAudio::begin_sound(std::string_view /*name*/, std::string_view encoded) {
    if (!device_) return engine::SoundId::none;
    const auto id = static_cast<engine::SoundId>(++device_->last_id);
    device_->sounds[id].decoding = std::async(std::launch::async, [encoded] {
        return Chunk(Mix_LoadWAV_RW(stream_over(encoded), /*freesrc=*/1));
    });
    return id;
}

bool SdlAudio::finish_sound(engine::SoundId sound) {
    if (!device_) return true;
    Sound& entry = device_->sounds.at(sound);
    entry.chunk = entry.decoding.get();
    return entry.chunk != nullptr;
}

void SdlAudio::free_sound(engine::SoundId sound) {
    if (device_) device_->sounds.erase(sound);
}

void SdlAudio::play_sound(engine::SoundId sound) {
    if (!device_) return;
    Sound& entry = device_->sounds.at(sound);
    const Uint64 now = SDL_GetTicks64();
    if (now < entry.playable_from) return;
    entry.playable_from = now + kSameMomentMs;
    Mix_PlayChannel(-1, entry.chunk.get(), 0);
}

void SdlAudio::play_music(std::string_view encoded) {
    if (!device_) return;
    device_->music.reset(Mix_LoadMUS_RW(stream_over(encoded), /*freesrc=*/1));
    if (!device_->music || Mix_PlayMusic(device_->music.get(), /*loops=*/-1) != 0)
        engine::log::warning("cannot play the music: {}", Mix_GetError());
}

void SdlAudio::stop_music() {
    if (device_) device_->music.reset();
}

}  // namespace platform
