#pragma once

namespace engine {
class Program;
}

namespace platform {

class SdlRenderer;
class Window;

/// Runs the program in real time until the window is closed or the program asks to exit. It sleeps
/// between steps, and altogether while the window is minimised.
void run_frame_loop(engine::Program& program, Window& window, SdlRenderer& renderer);

}  // namespace platform
