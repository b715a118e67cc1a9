#pragma once

#include "app/assets/slots.h"
#include "app/assets/sounds.h"
#include "app/basics.h"

namespace zibbo {

/// A box over a dark veil, which removes itself at the press of one of its buttons. Closing also
/// halts the clips of the screen beneath.
class VideoBox : public Node {
protected:
    VideoBox(Stage& stage, Sounds& sounds, const Texture& picture, float magnification);

    void close_on(Button& button, Action then = {});

    Node& box_;

private:
    Sounds& sounds_;
};

/// Offers a video. `claim` runs once the prompt has closed.
class RewardedVideoPrompt : public VideoBox {
public:
    RewardedVideoPrompt(Stage& stage, const CoreSlots& core, Sounds& sounds, Action claim);
};

/// Shows the coins that a video has paid.
class ShowReward : public VideoBox {
public:
    ShowReward(Stage& stage, const CoreSlots& core, Sounds& sounds, int reward_total);
};

}  // namespace zibbo
