/*
 * Turns the command line into settings, builds the platform's ports and the asset archive from
 * them, and runs the game until the frame loop returns. Reading the settings can instead give an
 * exit code, which ends the program before a window opens. An exception thrown during play becomes
 * one line on the error stream and exit code 1.
 */
#include <exception>
#include <iostream>

#include "assets/embedded.h"
#include "engine/core/log.h"
#include "launch/settings.h"
#include "launch/startup.h"
#include "platform/curl_http.h"
#include "platform/file_storage.h"
#include "platform/sdl/frame_loop.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_runtime.h"
#include "platform/sdl/window.h"

namespace {

void play(const zibbo::Settings& settings) {
    engine::log::set_verbose(settings.verbose);
    engine::log::trace("seed {}", settings.seed);

    platform::FileStorage storage(settings.save_dir);
    platform::Window window("Ka Zibbo", settings.window);
    platform::SdlRenderer renderer(window);
    platform::SdlAudio audio;
    platform::CurlHttp http(settings.server_ca);
    platform::SdlRuntime runtime;

    const engine::Archive archive(zibbo::embedded_archive());
    // Declared after the ports and the archive, so it is destroyed before them; it keeps a
    // reference to the HTTP port.
    zibbo::Startup startup(settings, {renderer, audio, http, storage, runtime}, archive);
    platform::run_frame_loop(startup, window, renderer, runtime);
    startup.finish();
}

}  // namespace

int main(int argc, char** argv) {
    const auto settings = zibbo::read_settings(argc, argv, std::cout, std::cerr);
    if (const auto* exit = std::get_if<zibbo::ExitCode>(&settings)) return exit->value;
    try {
        play(std::get<zibbo::Settings>(settings));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "zibbo: " << error.what() << '\n';
        return 1;
    }
}
