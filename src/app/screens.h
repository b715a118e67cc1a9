#pragma once

#include <array>
#include <string_view>

namespace zibbo {

enum class Screen { home, legend, map, play, level_up, lose };

/// For the log.
constexpr std::string_view name_of(Screen screen) {
    constexpr std::array kNames{"title", "story", "map", "play", "level passed", "level failed"};
    return kNames.at(static_cast<std::size_t>(screen));
}

/// Builds the screens that the game switches between.
class Screens {
public:
    virtual ~Screens() = default;

    /// Adds the screen on top of `Game::mother_sprite`. It removes itself when it leaves.
    virtual void open(Screen screen) = 0;
    /// Pops up the title screen's start sign, if that screen is still there.
    virtual void show_home_button() = 0;
};

}  // namespace zibbo
