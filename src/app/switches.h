#pragma once

#include <optional>
#include <span>

#include "app/basics.h"
#include "app/screens.h"

namespace zibbo {

class Game;

/// The ways from one screen to the next. A screen that leaves removes itself and then calls one of
/// these, which frees the pictures it used, loads the next screen's behind the loading overlay,
/// opens that screen and raises the top bar over it.
class Switches {
public:
    Switches(Game& game, Screens& screens) : game_(game), screens_(screens) {}

    /// Loads what lasts the whole run, and opens the title screen. Once per run.
    void load_core_graphics();

    void legend_screen();
    void map_screen();
    /// By way of the instruction card.
    void game_screen();
    void level_up_screen();
    void lose_screen();
    void no_lives_from_home();

    /// Loads world pages behind the overlay. The map guards `on_loaded` with its own scope.
    void get_map(std::span<const int> pages, Action on_loaded);

    /// The screen opened last.
    std::optional<Screen> current() const { return current_; }

private:
    void create_core_display();
    void home_screen();
    void initiate_game();
    void load_behind_overlay(auto& group, Action then);
    void open(Screen screen);

    Game& game_;
    Screens& screens_;
    std::optional<Screen> current_;
};

}  // namespace zibbo
