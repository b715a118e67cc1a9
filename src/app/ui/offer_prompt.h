#pragma once

#include <functional>

#include "app/ui/widgets.h"

namespace zibbo {

class Sounds;

/// Sells moves or lives by the pack: two arrows change the number of packs, OK asks to buy and X
/// declines. It drops in from above by itself; how it leaves is up to its owner. After a purchase
/// or a refusal it takes no more presses.
class OfferPrompt : public Image {
public:
    struct Offer {
        int amount;
        int price;
    };

    /// `buy` says whether the purchase was made. Every press plays the click first.
    OfferPrompt(Stage& stage, const Texture& panel, const CoreSlots& core, Sounds& sounds,
                Offer pack, std::function<bool(Offer)> buy, Action decline);

    /// Rises out of sight, calls `then` and removes itself.
    void rise_away(Action then);

private:
    Offer offer() const { return {pack_.amount * packs_, pack_.price * packs_}; }
    void set_packs(int packs);

    Offer pack_;
    int packs_ = 1;
    Text& price_text_;
    Text& amount_text_;
};

}  // namespace zibbo
