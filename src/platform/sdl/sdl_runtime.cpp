#include "platform/sdl/sdl_runtime.h"

#include <system_error>

#include <SDL.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace platform {

engine::WallTime SdlRuntime::now() {
    return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

std::uint64_t SdlRuntime::secure_random() {
    std::uint64_t bits = 0;
    if (getentropy(&bits, sizeof bits) != 0)
        throw std::system_error(errno, std::generic_category(), "no source of random numbers");
    return bits;
}

void SdlRuntime::open_url(const std::string& url) {
    // SDL hands the address to the desktop's opener as one argument; no shell sees it.
    if (SDL_OpenURL(url.c_str()) != 0)
        engine::log::warning("cannot open {}: {}", url, SDL_GetError());
}

void SdlRuntime::exit() {
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
}

}  // namespace platform
