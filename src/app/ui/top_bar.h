#pragma once

#include "app/basics.h"

namespace zibbo {

class Game;

/// The strip with the two switches, the counters, the close button and the social button, and the
/// gear that slides it in and out of view. It lasts as long as the game.
class TopBar : public Node {
public:
    /// Empty until `build`, which needs the core group; nothing else may be called before that.
    using Node::Node;

    void build(Game& game);

    /// Shows the player's coins, lives and level as they are now.
    void update();
    void show();
    void hide();
    void hide_social_button();
    /// Rises over a new screen, and takes an open close dialog along.
    void come_to_top();

private:
    enum class Face;

    Clip& add_box(Node& parent, Face face, Vec2 centre);
    void make_switch(Clip& box, Action action);
    void add_switches();
    void add_counters();
    void add_buttons();
    void ask_before_closing();

    Game* game_ = nullptr;
    Node* bar_ = nullptr;
    Text* coin_text_ = nullptr;
    Text* heart_text_ = nullptr;
    Text* level_text_ = nullptr;
    Button* circle_btn_facebook_ = nullptr;
    Handle<Node> close_dialog_;
    bool gear_down_ = false;
};

}  // namespace zibbo
