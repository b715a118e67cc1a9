#pragma once

#include "app/basics.h"

namespace zibbo {

class Game;
struct Story;

/// The opening of the story: the king and his minions lead the Zibbos away, and the player is
/// asked to help. Its one button leads to the map.
class LegendScreenFancy : public Node {
public:
    LegendScreenFancy(Stage& stage, Game& game, const Story& story);

private:
    void add_legend(const Story& story);
    void add_question(const Story& story);
    void add_villains();
    void click_ok(Node& question);
    void remove_legend_screen();

    Game& game_;
    Timeline question_steps_ = timeline();
    Node* ka_;
};

}  // namespace zibbo
