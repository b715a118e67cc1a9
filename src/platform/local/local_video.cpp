/*
 * Shows the parade with a progress bar and a close button under one player node, so that removing
 * this node ends the whole showing. A showing needs a load() before it, and ends by the button or
 * by the timer, both through the same close step.
 */
#include "platform/local/local_video.h"

#include <utility>

#include "engine/display/button.h"
#include "engine/display/stage.h"

namespace platform {
namespace {

using engine::Node;
using engine::Rectangle;
using engine::Vec2;

void add_progress_bar(Node& player, Vec2 screen) {
    const Vec2 size{screen.x, 20};
    Node& track = player.add().set({.y = screen.y - size.y});
    track.add<Rectangle>(size, engine::kBlack, 0.5f);
    track.add<Rectangle>(size, engine::rgb(0xFFC933))
        .set({.scale_x = 0})
        .timeline()
        .to({.scale_x = 1}, CoinParade::kLength, engine::ease::linear);
}

}  // namespace

void LocalVideo::show(Events events) {
    // Each load() pays for one showing: the flag is cleared here, and a second call without a new
    // load returns without calling either event.
    if (!std::exchange(loaded_, false)) return;
    const CoinParade::Props props = props_();
    const Vec2 screen = layer_.stage().size();

    Node& player = layer_.add();
    player.add<CoinParade>(props);
    add_progress_bar(player, screen);

    const auto close = [&player, closed = std::move(events.closed)] {
        player.remove();
        closed();
    };
    player.add<engine::Button>(engine::ButtonLook{.up = props.close_button})
        .centre_pivot()
        .set({.position = Vec2{screen.x - 100, 100}})
        .on_tap(close);
    // The reward is reported before the closing.
    player.after(CoinParade::kLength, [close, rewarded = std::move(events.rewarded)] {
        rewarded(CoinParade::kCoins);
        close();
    });
}

}  // namespace platform
