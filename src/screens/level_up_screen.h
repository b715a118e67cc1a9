#pragma once

#include <string_view>

#include "app/basics.h"

namespace zibbo {

class Game;
struct Story;

/// Follows a passed level, and leads to the map. Ka speaks that level's story line; where it has
/// none there is a word of praise, whose first OK may offer a rewarded video. It changes no state.
class LevelUpScreen : public Node {
public:
    LevelUpScreen(Stage& stage, Game& game, const Story& story);

private:
    void level_up_talk_bubble(std::string_view line);
    void level_up_normal(std::string_view praise);
    void remove_level_up_screen();

    Game& game_;
    Timeline ka_steps_ = timeline();
    Node* ka_;
    int click_count_ = 0;
};

}  // namespace zibbo
