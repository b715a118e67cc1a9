#pragma once

#include "app/basics.h"

namespace zibbo {

class Game;

/// The title screen: logo, Ka, the parade of Zibbos, and the start sign, which lies flat until
/// start-up has ended. It leads to the story or, without a life, to the level-failed screen. Only
/// the sign takes touches, so the gear under the screen stays usable.
class HomeScreen : public Node {
public:
    HomeScreen(Stage& stage, Game& game);

    void show_home_button();

private:
    void click_sign_home();
    void remove_home_screen();

    Game& game_;
    Button& sign_home_;
    Node* ka_;
};

}  // namespace zibbo
