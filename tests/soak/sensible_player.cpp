/*
 * Looks at the stage and makes at most a few touches for each call of act(). The order of its
 * checks matters: the start of the game, a video in the overlay and a plain prompt come first,
 * then a board in play, then the three offers, then the buttons that lead on, and on the map a
 * drag towards the play button. The first check that has dealt with the screen ends the call.
 * Touches go through ScriptedPlayer; the game's own state is read only to decide or to tell
 * whether a purchase went through.
 */
#include "soak/sensible_player.h"

#include "engine/display/image.h"
#include "play/game_screen.h"

namespace zibbo::test {
namespace {

constexpr int kCoinsEnough = 500;
constexpr std::string_view kPlayButton = "button_play1";

// Looks at a node before its children and takes hidden and far-off ones too, which
// ScriptedPlayer::visible() leaves out: uncover_play_button() needs the button while it is still
// out of sight.
const Node* find_anywhere(const Node& node, std::string_view picture) {
    const auto* image = dynamic_cast<const Image*>(&node);
    if (image && image->texture.name().starts_with(picture)) return image;
    for (const auto& child : node.children())
        if (const Node* found = find_anywhere(*child, picture)) return found;
    return nullptr;
}

}  // namespace

void SensiblePlayer::act() {
    if (launch_.game.just_starting()) {
        tap("btn_maybe_later");
        return;
    }
    const bool watching_video = !launch_.stage().overlay().children().empty();
    if (watching_video || tap_on("prompt_box_plain", "x")) return;

    const GameScreen8Blasters* level = launch_.startup.game_screen();
    // A level that exists but is not in play falls through to the offers and buttons below.
    if (level && level->is_in_play()) return make_a_move(level->board());
    if (answer_video_offer() || answer_offer_of_moves() || answer_offer_of_lives()) return;
    if (tap("btn_ok") || tap("arrow_green") || tap("sign_home") || tap(kPlayButton)) return;
    if (launch_.is_on(Screen::map)) uncover_play_button();
}

// True means that a touchable picture was found, not that it was tapped: on a plain prompt the
// touch is held back, yet act() still goes no further in this call.
bool SensiblePlayer::tap(std::string_view picture) {
    const Image* button = player_.touchable(picture);
    if (!button) return false;
    // The OK of a question that is still growing out of nothing can come within reach before its X.
    if (button != button_on("prompt_box_plain", picture)) player_.tap(centre_on_stage(*button));
    return true;
}

// Only the topmost touchable picture is tried: if it does not belong to the panel, the result is
// null even when the panel holds another one lower down. The panel's name must match in full, the
// picture's only at its beginning.
Image* SensiblePlayer::button_on(std::string_view panel, std::string_view picture) const {
    Image* button = player_.touchable(picture);
    for (const Node* above = button; above; above = above->parent()) {
        const auto* image = dynamic_cast<const Image*>(above);
        if (image && image->texture.name() == panel) return button;
    }
    return nullptr;
}

bool SensiblePlayer::tap_on(std::string_view panel, std::string_view picture) {
    const Image* button = button_on(panel, picture);
    if (button) player_.tap(centre_on_stage(*button));
    return button != nullptr;
}

bool SensiblePlayer::buy(std::string_view panel) {
    // Read before the tap, because a purchase is recognised only by the coins having dropped
    // straight after it.
    const int coins = launch_.game.player.coins;
    return tap_on(panel, "btn_ok") && launch_.game.player.coins < coins;
}

bool SensiblePlayer::answer_video_offer() {
    if (!player_.touchable("btn_claim")) return false;
    // With 500 coins the video is declined, with 499 it is claimed.
    if (launch_.game.player.coins >= kCoinsEnough) return tap("x");
    tally_.count("player: videos watched");
    return tap("btn_claim");
}

bool SensiblePlayer::answer_offer_of_moves() {
    constexpr std::string_view kPanel = "prompt_buy_moves";
    if (!player_.sees(kPanel)) return false;
    // The panel shows but its X is not within reach yet; true keeps act() from trying other
    // buttons meanwhile.
    if (!button_on(kPanel, "x")) return true;
    if (tries_to_win && buy(kPanel))
        tally_.count("player: moves bought");
    else
        tap_on(kPanel, "x");
    return true;
}

bool SensiblePlayer::answer_offer_of_lives() {
    constexpr std::string_view kPanel = "prompt_buy_lives";
    if (!player_.sees(kPanel)) return false;
    if (!button_on(kPanel, "x")) return true;
    if (buy(kPanel)) {
        tally_.count("player: lives bought");
    } else {
        tally_.count("player: lives waited for");
        tap_on(kPanel, "x");
        player_.go_away(LifeTimer::kReplenishTime);
        // Time away earns nothing if the record does not say when the wait began.
        if (launch_.game.player.lives == 0) player_.wait(LifeTimer::kReplenishTime);
    }
    return true;
}

void SensiblePlayer::make_a_move(const Board& board) {
    // Activating takes the place of a swap, so one call never does both.
    if (!board.is_at_rest() || (tries_to_win && tap("btn_activate"))) return;
    const rules::Swaps swaps = rules::available_swaps(board.state().grid);
    if (swaps.empty()) return;
    const rules::Swap swap = tries_to_win ? bot_.choose_swap(board.state()).value() : swaps[0];
    // Unlike two taps, a swipe works whatever may have been selected before.
    player_.drag(board.geometry().centre_of(swap.from), board.geometry().centre_of(swap.to), 1);
}

void SensiblePlayer::uncover_play_button() {
    constexpr float kLongestPull = 400;
    constexpr Vec2 kGrip{20, kStageCentre.y};
    const Node* button = find_anywhere(launch_.game.mother_sprite, kPlayButton);
    if (!button) return;
    // At the top of the map, the open bar lies over the button.
    if (player_.touchable("btn_close")) tap(kGear);
    // If the button's y is 1000 more than the grip's, way is -1000 and the drag goes by -400;
    // later calls do the rest. Within 400 either way nothing is dragged.
    const float way = kGrip.y - centre_on_stage(*button).y;
    if (std::abs(way) > kLongestPull)
        player_.drag(kGrip, kGrip + Vec2{0, std::copysign(kLongestPull, way)});
}

}  // namespace zibbo::test
