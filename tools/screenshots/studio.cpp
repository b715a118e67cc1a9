/*
 * Lends scenes a device that draws into the studio, and saves the latest snapshot that draw has
 * kept as a PNG.
 */
#include "screenshots/studio.h"

#include <iostream>

#include <SDL_image.h>

#include "platform/owned.h"

namespace zibbo::test {

Studio::Studio(std::filesystem::path folder, Vec2 picture_size)
    : folder_(std::move(folder)), window_("Screenshots", picture_size) {
    std::filesystem::create_directories(folder_);
}

FakeDevice& Studio::new_device(const Progress& progress) {
    // The previous device is destroyed here, so a game that uses it must be gone already.
    device_ = std::make_unique<FakeDevice>();
    device_->screen = this;
    save_progress(*device_, progress);
    return *device_;
}

void Studio::shoot(ScriptedPlayer& player, const std::string& name) {
    player.look();
    // Borrows the pixels without copying, so shot_ must not change until the file is written. At
    // three bytes a pixel, a width of 1536 makes rows of 4608 bytes.
    const platform::Owned<SDL_Surface, SDL_FreeSurface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(shot_.pixels.data(), shot_.width, shot_.height, 24,
                                           shot_.width * 3, SDL_PIXELFORMAT_RGB24));
    const std::filesystem::path path = folder_ / (name + ".png");
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) throw std::runtime_error(IMG_GetError());
    std::cout << path.string() << '\n';
}

}  // namespace zibbo::test
