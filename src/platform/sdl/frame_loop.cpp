/*
 * Drives the program from one thread: draw if needed, rest, look for a suspension, then make the
 * steps that have come due and take the events. Two clocks are kept, a steady one to pace the
 * steps and a wall clock to spot a suspension. Being inactive blocks the loop inside its event
 * handling, and set_active restarts both clocks so that the time away is not made up in steps.
 */
#include "platform/sdl/frame_loop.h"

#include <thread>
#include <utility>

#include <SDL.h>

#include "engine/display/stage.h"
#include "engine/ports/runtime.h"
#include "engine/program.h"
#include "engine/time/frame_pacer.h"
#include "platform/sdl/pointer_stream.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/window.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using RealClock = std::chrono::steady_clock;

constexpr auto kStillBeforeDozing = 1500ms;
constexpr auto kDoze = 200ms;
// A doze must be shorter than the time one frame can catch up on, or steps would be lost after it.
static_assert(kDoze < engine::kStep * engine::FramePacer::kMostStepsPerFrame);
constexpr auto kLongestStall = 10s;

class FrameLoop {
public:
    FrameLoop(engine::Program& program, Window& window, SdlRenderer& renderer,
              engine::Runtime& runtime)
        : program_(program), window_(window), renderer_(renderer), runtime_(runtime) {}

    void run() {
        do {
            // A render that reports a new picture restarts the count towards dozing.
            if (stage().render(renderer_)) last_change_ = last_step_;
            rest();
            notice_suspension();
        } while (catch_up_and_take_events());
    }

private:
    engine::Stage& stage() { return program_.stage(); }

    /// Until the next step; or, once the picture has long been still, for several steps unless an
    /// event comes sooner. The steps are all made either way.
    void rest() {
        if (last_step_ - last_change_ < kStillBeforeDozing) {
            // The sleep is aimed at a point in time, so the time spent on drawing is taken off it.
            std::this_thread::sleep_until(last_step_ + pacer_.until_next_step());
        } else if (SDL_WaitEventTimeout(nullptr, kDoze / 1ms) != 0) {
            // The null argument leaves the event in the queue for catch_up_and_take_events. Moving
            // the last change to now brings back the full step rate for the next 1.5 s.
            last_change_ = RealClock::now();
        }
    }

    /// A machine that is suspended sends no event, and only its wall clock runs on meanwhile.
    void notice_suspension() {
        const engine::WallTime now = runtime_.now();
        // The gap is measured from one round to the next. A clock that was set back gives a
        // negative gap and passes as no stall.
        if (now - std::exchange(last_awake_, now) < kLongestStall) return;
        set_active(false);
        set_active(true);
    }

    /// False when it is time to quit.
    bool catch_up_and_take_events() {
        const RealClock::time_point now = RealClock::now();
        for (int steps = pacer_.steps_for(now - last_step_); steps > 0; --steps) program_.step();
        last_step_ = now;

        SDL_Event event;
        // While active this drains the queue and goes on. While inactive it waits for each event,
        // so no step or frame is made until one of them reactivates the program or quits.
        while ((active_ ? SDL_PollEvent(&event) : SDL_WaitEvent(&event)) != 0) {
            if (event.type == SDL_QUIT) return false;
            handle(event);
        }
        return true;
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_APP_WILLENTERBACKGROUND: return set_active(false);
            case SDL_APP_DIDENTERFOREGROUND: return set_active(true);
            // A lost device takes the textures with it, so they are made again before the redraw.
            // Lost targets need the redraw alone.
            case SDL_RENDER_DEVICE_RESET: renderer_.restore_atlases(); [[fallthrough]];
            case SDL_RENDER_TARGETS_RESET: return stage().invalidate();
            // Window events go on to the pointer below, which must hear of the mouse leaving.
            case SDL_WINDOWEVENT: handle_window(event.window); break;
            default: break;
        }
        if (!active_) return;
        const engine::StageFit fit = renderer_.fit(stage().size());
        for (const engine::PointerEvent& pointed : pointer_.translate(event, window_.size(), fit))
            stage().pointer(pointed);
    }

    void handle_window(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_MINIMIZED: return set_active(false);
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: return set_active(true);
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SIZE_CHANGED: return stage().invalidate();
            default: return;
        }
    }

    void set_active(bool active) {
        // Both the app and the window events can report the same change, so a repeat is dropped
        // and the program hears of each change once.
        if (active == active_) return;
        active_ = active;
        if (active) {
            last_step_ = RealClock::now();
            last_awake_ = runtime_.now();
            stage().invalidate();
            program_.handle_activate();
        } else {
            // The press is dropped first, so that the program is not deactivated with a pointer
            // still down.
            stage().pointer(pointer_.cancel());
            program_.handle_deactivate();
        }
    }

    engine::Program& program_;
    Window& window_;
    SdlRenderer& renderer_;
    engine::Runtime& runtime_;
    PointerStream pointer_;
    engine::FramePacer pacer_;
    RealClock::time_point last_step_ = RealClock::now();
    // Starts from last_step_, so it must stay declared after it.
    RealClock::time_point last_change_ = last_step_;
    engine::WallTime last_awake_ = runtime_.now();
    bool active_ = true;
};

}  // namespace

void run_frame_loop(engine::Program& program, Window& window, SdlRenderer& renderer,
                    engine::Runtime& runtime) {
    FrameLoop(program, window, renderer, runtime).run();
}

}  // namespace platform
