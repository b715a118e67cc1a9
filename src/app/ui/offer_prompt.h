#pragma once

#include <functional>

#include "app/ui/widgets.h"

namespace zibbo {

class Sounds;

/// Sells moves or lives by the pack: two arrows change the number of packs, OK asks to buy and X
/// declines. It drops in from above by itself; how it leaves is up to its owner. After a refusal,
/// or once it rises away, it takes no more presses.
class OfferPrompt : public Image {
public:
    struct Offer {
        int amount;
        int price;
    };

    /// Every press plays the click first.
    OfferPrompt(Stage& stage, const Texture& panel, const CoreSlots& core, Sounds& sounds,
                Offer pack, std::function<void(Offer)> buy, Action decline);

    /// Rises out of sight, calls `then` and removes itself.
    void rise_away(Action then);

private:
    Offer offer() const { return {pack_.amount * packs_, pack_.price * packs_}; }
    void set_packs(int packs);

    Offer pack_;
    int packs_ = 1;
    Text& price_text_;
    Text& amount_text_;
    Node& buttons_ = add();
};

}  // namespace zibbo
