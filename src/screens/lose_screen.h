#pragma once

#include "app/basics.h"
#include "app/ui/offer_prompt.h"

namespace zibbo {

class Game;

/// Shows the lives left and the time to the next one. With a life, OK leads to the map; without,
/// it offers lives for coins. There is no other way out, so the map is never reached without one.
class LoseScreen : public Node {
public:
    LoseScreen(Stage& stage, Game& game);

private:
    void add_lives_left_prompt();
    void click_ok();
    void show_buy_lives();
    void buy_lives(OfferPrompt::Offer offer);
    void decline_lives();
    void remove_lives_left_screen();

    Game& game_;
    Timeline ka_steps_ = timeline();
    Node* ka_;
    Image* lives_left_ = nullptr;
    Handle<OfferPrompt> buy_lives_;
};

}  // namespace zibbo
