#include "platform/sdl/pointer_stream.h"

#include <SDL.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

namespace platform {
namespace {

SDL_Event mouse(Uint32 type, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    if (type == SDL_MOUSEMOTION)
        return {.motion = {.type = type, .which = which, .x = 10, .y = 20}};
    return {.button = {.type = type, .which = which, .button = button, .x = 10, .y = 20}};
}

SDL_Event finger(Uint32 type, SDL_FingerID id) {
    return {.tfinger = {
                .type = type, .touchId = 1, .fingerId = id, .x = 0.5f, .y = 0.25f, .windowID = 1}};
}

TEST(PointerStream, MakesOnePointerOfTheMouseAndAllFingers) {
    const SDL_Event leave{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_LEAVE}};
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
        constexpr const char* kKinds[] = {"down", "move", "up", "gone"};
        PointerStream pointer({2000, 1000});
        std::string stream;
        for (const SDL_Event& event : test.events)
            for (const auto& [kind, at] : pointer.translate(event, {100, 50}))
                stream +=
                    fmt::format("{} {:.0f},{:.0f}; ", kKinds[static_cast<int>(kind)], at.x, at.y);
        EXPECT_EQ(stream, test.stream) << test.what;
    }
}

}  // namespace
}  // namespace platform
