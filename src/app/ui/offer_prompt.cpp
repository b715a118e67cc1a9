/*
 * Lets the player choose a number of packs and hands the total amount and price to the owner's
 * `buy`. The arrows go through `set_packs`, which keeps the count and both texts in step, and OK
 * passes on whatever `offer()` yields at that moment. All four buttons hang from one node, so
 * clearing its `touchable` shuts them together.
 */
#include "app/ui/offer_prompt.h"

#include "app/assets/sounds.h"

namespace zibbo {
namespace {

constexpr Vec2 kNumberBox{100, 100};
constexpr float kAboveStage = -300;

Button& add_arrow(Node& parent, const Texture& up, const Texture& down, const Texture& over,
                  Vec2 centre) {
    return add_button(parent, {up, down, over, /*pressed_scale=*/1, /*hover_scale=*/1}, centre);
}

}  // namespace

OfferPrompt::OfferPrompt(Stage& stage, const Texture& panel, const CoreSlots& core, Sounds& sounds,
                         Offer pack, std::function<void(Offer)> buy, Action decline)
    : Image(stage, panel),
      pack_(pack),
      price_text_(add_text(*this, core, Rect::at({135, 238}, kNumberBox))),
      amount_text_(add_text(*this, core, Rect::at({430, 238}, kNumberBox))) {
    set_packs(1);

    const auto on_press = [&sounds](Button& button, Action action) {
        button.on_tap([&sounds, action = std::move(action)] {
            sounds.play_sound(Sound::click);
            action();
        });
    };
    on_press(add_arrow(buttons_, core.arrow_b_over, core.arrow_b_down, core.arrow_b, {615, 245}),
             [this] { set_packs(packs_ + 1); });
    on_press(add_arrow(buttons_, core.arrow_a_over, core.arrow_a_down, core.arrow_a, {615, 340}),
             [this] { set_packs(packs_ - 1); });
    on_press(add_ok_button(buttons_, core, {390, 475}),
             [this, buy = std::move(buy)] { buy(offer()); });
    on_press(add_x_button(buttons_, core, {730, 72}), [this, decline = std::move(decline)] {
        buttons_.touchable = false;
        decline();
    });

    // With the pivot in the middle of the panel, the drop to `kStageCentre.y` leaves the panel
    // centred on the stage.
    pivot = panel.size() / 2;
    position = {kStageCentre.x, kAboveStage};
    timeline().to({.y = kStageCentre.y}, 1s, ease::back_out);
}

void OfferPrompt::set_packs(int packs) {
    // At least one pack stays selected. A pack of 5 for 20 shows 15 and 60 at three packs, and the
    // lower arrow changes nothing at one.
    packs_ = std::max(packs, 1);
    price_text_.set_number(offer().price);
    amount_text_.set_number(offer().amount);
}

void OfferPrompt::rise_away(Action then) {
    buttons_.touchable = false;
    // The drop-in may still be running, and two tweens would pull `y` in opposite directions.
    stop_tweens();
    timeline().to({.y = kAboveStage}, 1s, ease::back_in).call(std::move(then)).then_remove();
}

}  // namespace zibbo
