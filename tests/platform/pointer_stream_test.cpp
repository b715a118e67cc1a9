/*
 * Feeds hand-made SDL events to a PointerStream and compares the outcome as text. Helpers build
 * the events, `stream_of` translates them one by one and joins what comes out, and the tests hold
 * tables of cases with the text expected. Positions come out in stage units, whatever window they
 * went in through.
 */
#include "platform/sdl/pointer_stream.h"

#include <SDL.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

namespace platform {
namespace {

SDL_Event mouse(Uint32 type, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    // SDL_Event is a union, so a motion and a button event are filled through different members.
    // `button` plays no part in a motion.
    if (type == SDL_MOUSEMOTION)
        return {.motion = {.type = type, .which = which, .x = 10, .y = 20}};
    return {.button = {.type = type, .which = which, .button = button, .x = 10, .y = 20}};
}

SDL_Event finger(Uint32 type, SDL_FingerID id) {
    // SDL gives finger positions as shares of the window: in one of 100 x 50 this is 50, 12.5.
    return {.tfinger = {
                .type = type, .touchId = 1, .fingerId = id, .x = 0.5f, .y = 0.25f, .windowID = 1}};
}

SDL_Event mouse_at(Uint32 type, int x, int y) {
    SDL_Event event = mouse(type);
    if (type == SDL_MOUSEMOTION) {
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.button.x = x;
        event.button.y = y;
    }
    return event;
}

SDL_Event finger_at(Uint32 type, float x, float y) {
    SDL_Event event = finger(type, 7);
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

std::string stream_of(PointerStream& pointer, const std::vector<SDL_Event>& events,
                      engine::Vec2 window_size, const engine::StageFit& fit) {
    // In the order of the kinds' values, which index it.
    constexpr const char* kKinds[] = {"down", "move", "up", "gone"};
    std::string stream;
    // One event may yield several entries or none: lifting a finger gives both "up" and "gone".
    for (const SDL_Event& event : events)
        for (const auto& [kind, at] : pointer.translate(event, window_size, fit))
            stream += fmt::format("{} {:.0f},{:.0f}; ", kKinds[static_cast<int>(kind)], at.x, at.y);
    return stream;
}

TEST(PointerStream, MakesOnePointerOfTheMouseAndAllFingers) {
    const SDL_Event leave{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_LEAVE}};
    // The stage is 20 times the window, so the mouse at 10, 20 comes out as 200,400. Leaving the
    // window yields nothing while the button is down, and "gone" once it is up. The second finger
    // stays unheard even after the first is lifted.
    const struct {
        const char* what;
        std::vector<SDL_Event> events;
        const char* stream;
    } cases[] = {
        {"a click, scaled to the stage, whose drag may leave the window",
         {mouse(SDL_MOUSEMOTION), mouse(SDL_MOUSEBUTTONDOWN), leave, mouse(SDL_MOUSEBUTTONUP),
          leave},
         "move 200,400; down 200,400; up 200,400; gone 0,0; "},
        {"a tap that the system echoes as a click",
         {finger(SDL_FINGERDOWN, 7), mouse(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID),
          finger(SDL_FINGERUP, 7), mouse(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID)},
         "down 1000,250; up 1000,250; gone 1000,250; "},
        {"a second finger and the mouse during a touch",
         {finger(SDL_FINGERDOWN, 7), finger(SDL_FINGERDOWN, 8), mouse(SDL_MOUSEMOTION),
          finger(SDL_FINGERUP, 7), finger(SDL_FINGERMOTION, 8), finger(SDL_FINGERUP, 8)},
         "down 1000,250; up 1000,250; gone 1000,250; "},
        {"the right button", {mouse(SDL_MOUSEBUTTONDOWN, 0, SDL_BUTTON_RIGHT)}, ""},
    };
    for (const auto& test : cases) {
        // A new stream for each case, so that a held button or finger cannot pass into the next.
        PointerStream pointer;
        const auto fit = engine::StageFit::of({2000, 1000}, {100, 50});
        EXPECT_EQ(stream_of(pointer, test.events, {100, 50}, fit), test.stream) << test.what;
    }
}

std::vector<SDL_Event> clicks(std::initializer_list<SDL_Point> points) {
    std::vector<SDL_Event> events;
    for (const SDL_Point at : points)
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP})
            events.push_back(mouse_at(type, at.x, at.y));
    return events;
}

std::vector<SDL_Event> tap(float x, float y) {
    return {finger_at(SDL_FINGERDOWN, x, y), finger_at(SDL_FINGERUP, x, y)};
}

template <class... Lists>
std::vector<SDL_Event> joined(const Lists&... lists) {
    std::vector<SDL_Event> events;
    (events.insert(events.end(), lists.begin(), lists.end()), ...);
    return events;
}

TEST(PointerStream, ReadsThePointerThroughTheFitThatFramesAreDrawnThrough) {
    // In the first case the scale is the smaller of 1000 / 2048 and 400 / 1200, a third. The
    // picture is about 683 pixels wide, which leaves 159 at each side, so 165, 5 becomes (165 -
    // 159) * 3 = 18 and 5 * 3 = 15. A press on a margin yields nothing, but a drag begun on the
    // stage goes on past its edge: (50 - 159) * 3 = -327.
    const struct {
        const char* what;
        engine::Vec2 window;
        // Differs from `window` on the dense display alone. There mouse x 250 is pixel 500, the
        // margin is 488, and (500 - 488) * 2 = 24; x 240 is pixel 480, still on the margin.
        engine::Vec2 pixels;
        std::vector<SDL_Event> events;
        const char* stream;
    } cases[] = {
        {"a wider window, with margins of 159 at the sides",
         {1000, 400},
         {1000, 400},
         joined(clicks({{100, 200}, {165, 5}}), tap(0.5f, 0.5f), tap(0.95f, 0.5f)),
         "down 18,15; up 18,15; down 1023,600; up 1023,600; gone 1023,600; "},
        {"a taller window, with margins of 150 above and below",
         {512, 600},
         {512, 600},
         clicks({{256, 100}, {256, 300}, {10, 160}}),
         "down 1024,600; up 1024,600; down 40,40; up 40,40; "},
        {"a window of the stage's shape",
         {1024, 600},
         {1024, 600},
         clicks({{0, 0}, {1023, 599}}),
         "down 0,0; up 0,0; down 2046,1198; up 2046,1198; "},
        {"a dense display, with two pixels to a unit of mouse positions",
         {1000, 300},
         {2000, 600},
         joined(clicks({{240, 150}, {250, 150}}), tap(0.5f, 0.5f)),
         "down 24,600; up 24,600; down 1024,600; up 1024,600; gone 1024,600; "},
        {"a drag that ends on a margin, and a mouse that hovers onto one",
         {1000, 400},
         {1000, 400},
         {mouse_at(SDL_MOUSEBUTTONDOWN, 500, 200), mouse_at(SDL_MOUSEMOTION, 50, 200),
          mouse_at(SDL_MOUSEBUTTONUP, 50, 200), mouse_at(SDL_MOUSEMOTION, 500, 200),
          mouse_at(SDL_MOUSEMOTION, 50, 200)},
         "down 1023,600; move -327,600; up -327,600; move 1023,600; gone -327,600; "},
    };
    for (const auto& test : cases) {
        PointerStream pointer;
        const auto fit = engine::StageFit::of({2048, 1200}, test.pixels);
        EXPECT_EQ(stream_of(pointer, test.events, test.window, fit), test.stream) << test.what;
    }
}

}  // namespace
}  // namespace platform
