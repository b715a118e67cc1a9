#pragma once

namespace engine {
class Program;
class Runtime;
}  // namespace engine

namespace platform {

class SdlRenderer;
class Window;

/// Runs the program in real time until the window is closed or the program asks to exit. It sleeps
/// between steps, and altogether while the window is minimised. The program is deactivated for
/// that time, and is told the same of a time that the machine has spent suspended.
void run_frame_loop(engine::Program& program, Window& window, SdlRenderer& renderer,
                    engine::Runtime& runtime);

}  // namespace platform
