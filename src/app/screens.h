#pragma once

namespace zibbo {

enum class Screen { home, legend, map, play, level_up, lose };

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
