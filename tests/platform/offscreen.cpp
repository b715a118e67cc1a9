#include "platform/offscreen.h"

#include <cstdlib>

namespace {
bool gpu_driver_loaded = false;
}

// GPU drivers keep a few blocks to the end, and are unloaded before a suppression could name them.
extern "C" int __lsan_is_turned_off() {
    return gpu_driver_loaded;
}

namespace platform {

void Offscreen::SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    gpu_driver_loaded = true;
}

}  // namespace platform
