/*
 * Moves between two prompts that take turns on the stage: the lives left, and an offer of lives
 * for coins. OK reads the lives at the moment of the tap and either leaves for the map or swaps in
 * the offer; declining swaps back, and buying leaves. Ka walks off only on the OK path, on the
 * same timeline as the walk on, so an early tap waits for Ka to arrive.
 */
#include "screens/lose_screen.h"

#include "app/game.h"
#include "screens/cast.h"

namespace zibbo {
namespace {

constexpr OfferPrompt::Offer kPackOfLives{.amount = 3, .price = kCostOfThreeLives};

float below_stage(const Node& prompt) {
    return kStageSize.y + prompt.size().y;
}

// Stops the prompt's running tweens first, since a tap may come during its entry and both would
// move y. The timeline is returned so that a caller can add what follows the slide.
Timeline slide_out(Node& prompt, float y) {
    prompt.stop_tweens();
    return prompt.timeline().to({.y = y}, 1s, ease::back_in);
}

}  // namespace

LoseScreen::LoseScreen(Stage& stage, Game& game) : Node(stage), game_(game) {
    add_some_clouds(*this, game.assets.core);
    ka_ = &add_ka_in_the_wings(*this, game.assets.core.ka_sad);
    ka_steps_.to(*ka_, {.x = 200}, 2s, ease::back_out);
    add_lives_left_prompt();
}

void LoseScreen::add_lives_left_prompt() {
    const CoreSlots& core = game_.assets.core;
    // The prompt is placed by its centre, so half its height below the stage edge puts it just out
    // of view.
    const float start = kStageSize.y + core.prompt_lives_left.size().y / 2;
    lives_left_ = &add_centred(*this, core.prompt_lives_left, {kStageCentre.x, start});
    lives_left_->timeline().to({.y = kStageCentre.y}, 1.5s, ease::elastic_out);

    Text& lives = add_text(*lives_left_, core, Rect::around({350, 225}, {100, 100}));
    Text& countdown = add_text(*lives_left_, core, Rect::around({450, 382}, {200, 100}));
    const auto refresh = [this, &lives, &countdown] {
        lives.set_number(game_.player.lives);
        countdown.set_text(game_.life_timer.life_seconds_text());
    };
    // Filled once now and then on each frame, so a life gained while the screen is open shows at
    // once.
    refresh();
    on_frame(refresh);

    add_ok_button(*lives_left_, core, {350, 500}).on_tap([this] { click_ok(); });
}

void LoseScreen::click_ok() {
    game_.sounds.play_sound(Sound::click);
    // A second tap during the slide would queue a second exit or open a second offer. Declining
    // the offer turns touches on again.
    lives_left_->touchable = false;
    if (game_.player.lives < 1) {
        show_buy_lives();
        // Down, because declining brings this prompt back up from there; on the way to the map it
        // goes out over the top.
        slide_out(*lives_left_, below_stage(*lives_left_));
    } else {
        walk_out(ka_steps_, *ka_).call([this] { remove_lives_left_screen(); });
        slide_out(*lives_left_, -lives_left_->size().y);
    }
}

void LoseScreen::show_buy_lives() {
    const CoreSlots& core = game_.assets.core;
    buy_lives_ = add<OfferPrompt>(
        core.prompt_buy_lives, core, game_.sounds, kPackOfLives,
        [this](OfferPrompt::Offer offer) { buy_lives(offer); }, [this] { decline_lives(); });
}

void LoseScreen::buy_lives(OfferPrompt::Offer offer) {
    // With too few coins nothing is charged and the offer stays open.
    if (game_.player.coins < offer.price) return;
    game_.sounds.play_sound(Sound::yes);
    // The lives first, so that the one save holds both them and their price.
    game_.player.lives = offer.amount;
    game_.economy.charge_coins(offer.price);
    buy_lives_->rise_away([this] { remove_lives_left_screen(); });
}

void LoseScreen::decline_lives() {
    slide_out(*buy_lives_, below_stage(*buy_lives_))
        .call([this] {
            // This runs when the offer has finished its slide, so the two prompts don't cross.
            lives_left_->touchable = true;
            lives_left_->timeline().to({.y = kStageCentre.y}, 1s, ease::back_out);
        })
        .then_remove();
}

void LoseScreen::remove_lives_left_screen() {
    remove();
    game_.switches.map_screen();
}

}  // namespace zibbo
