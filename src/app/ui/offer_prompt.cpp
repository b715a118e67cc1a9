#include "app/ui/offer_prompt.h"

#include "app/assets/sounds.h"

namespace zibbo {
namespace {

constexpr Vec2 kNumberBox{100, 100};
constexpr float kAboveStage = -300;

}  // namespace

OfferPrompt::OfferPrompt(Stage& stage, const Texture& panel, const CoreSlots& core, Sounds& sounds,
                         Offer pack, std::function<bool(Offer)> buy, Action decline)
    : Image(stage, panel),
      pack_(pack),
      price_text_(add_text(*this, core, Rect::at({135, 238}, kNumberBox))),
      amount_text_(add_text(*this, core, Rect::at({430, 238}, kNumberBox))) {
    set_packs(1);

    Node& buttons = add();
    const auto on_press = [&sounds](Button& button, Action action) {
        button.on_tap([&sounds, action = std::move(action)] {
            sounds.play_sound(Sound::click);
            action();
        });
    };
    on_press(add_button(buttons, {core.arrow_b_over, core.arrow_b_down, core.arrow_b}, {615, 245}),
             [this] { set_packs(packs_ + 1); });
    on_press(add_button(buttons, {core.arrow_a_over, core.arrow_a_down, core.arrow_a}, {615, 340}),
             [this] { set_packs(packs_ - 1); });
    on_press(add_ok_button(buttons, core, {390, 475}), [this, &buttons, buy = std::move(buy)] {
        if (buy(offer())) buttons.touchable = false;
    });
    on_press(add_x_button(buttons, core, {730, 72}), [&buttons, decline = std::move(decline)] {
        buttons.touchable = false;
        decline();
    });

    pivot = panel.size() / 2;
    position = {kStageCentre.x, kAboveStage};
    timeline().to({.y = kStageCentre.y}, 1s, ease::back_out);
}

void OfferPrompt::set_packs(int packs) {
    packs_ = std::max(packs, 1);
    price_text_.set_number(offer().price);
    amount_text_.set_number(offer().amount);
}

void OfferPrompt::rise_away(Action then) {
    stop_tweens();
    timeline().to({.y = kAboveStage}, 1s, ease::back_in).call(std::move(then)).then_remove();
}

}  // namespace zibbo
