/*
 * Sells boosters and sees a bought one through to its end. A touch on a button goes to
 * click_booster, which shows or hides the price bubble, or on release hands over to run_booster.
 * That charges the coins, has follow_booster darken the scene, and gives the board either a free
 * swap or a strike to run on a target. Both get the done action, which leads to cleanup_booster.
 * In between, a non-empty targeting_ makes the buttons ignore touches.
 */
#include "play/boosters/boosters.h"

#include "app/player/economy.h"
#include "play/boosters/booster_kinds.h"
#include "play/parts.h"

namespace zibbo {
namespace {

constexpr Vec2 kFirstButton{60, 1075};
constexpr Vec2 kButtonPitch{110, 0};
constexpr float kVeilAlpha = 0.75f;

void fade(Node& bubble, float alpha) {
    // A hover and a quick exit would otherwise leave two tweens working on the same alpha.
    bubble.stop_tweens();
    bubble.timeline().to({.alpha = alpha}, 0.25s);
}

}  // namespace

Boosters::Boosters(Stage& stage, const Assets& assets, Board& board, const Progress& player,
                   Economy& economy)
    : Node(stage), assets_(assets), board_(board), player_(player), economy_(economy) {
    Vec2 corner = kFirstButton;
    for (const BoosterKind& kind : kBoosterKinds) {
        booster_array_.push_back(add_booster(kind, corner));
        // The third button, for example, gets the corner {60 + 2 * 110, 1075} = {280, 1075}.
        corner += kButtonPitch;
    }
}

Boosters::Booster Boosters::add_booster(const BoosterKind& kind, Vec2 corner) {
    const GameSlots& slots = assets_.game;
    Image& button = add_image(buttons_, slots.bonus_backing, corner);
    add_image(button, slots.*kind.icon);
    // The lock is only a picture: the button sells all the same.
    if (player_.level < kind.level) add_image(button, slots.bonus_lock);

    Node& bubble = add_image(button, slots.*kind.bubble, {-70, -25}).anchor({0, 1});
    add_number(bubble, assets_.core, number_box({165, 7}), kind.price);
    bubble.alpha = 0;
    bubble.touchable = false;

    const Booster booster{kind, button, bubble};
    button.on_touch([this, booster](const Touch& touch) { click_booster(booster, touch.phase); });
    return booster;
}

void Boosters::click_booster(const Booster& booster, Phase phase) {
    if (!targeting_.empty()) return;
    // The bubble is a child of the button, so it can only come out above the neighbouring buttons
    // if the whole button does.
    booster.button.raise();
    if (phase == Phase::hover) {
        fade(booster.bubble, 1);
    } else if (phase == Phase::left) {
        fade(booster.bubble, 0);
    } else if (phase == Phase::ended) {
        board_.cues().play_sound(Cue::click);
        run_booster(booster);
    }
}

void Boosters::run_booster(const Booster& booster) {
    const BoosterKind& kind = booster.kind;
    // Unlike every other purchase, this one takes more coins than its price.
    if (player_.coins <= kind.price) return fade(booster.bubble, 0);
    economy_.charge_coins(kind.price);
    follow_booster(booster);

    const Action done = [this] { cleanup_booster(); };
    if (!kind.strike) return board_.allow_free_swap(done);
    board_.await_target([this, &kind, done, button = booster.button.position](rules::Target piece) {
        kind.strike({.board = board_,
                     .canvas = {*this, assets_, board_.canvas().sounds},
                     .target = piece,
                     .button = button,
                     .refund = [this, &kind] { economy_.add_coins(kind.price); },
                     .done = done});
    });
}

void Boosters::follow_booster(const Booster& armed) {
    board_.stop_hint();
    Node& veil = add_veil(*parent(), kVeilAlpha);
    veil.place_below(board_);
    auto& selector = armed.button.add<Clip>(assets_.core.booster_selector, 20);
    selector.play();
    Text& instruction =
        add_text(*this, assets_.core, Rect::at({524, 100}, {1000, 100}), armed.kind.instruction);
    targeting_ = {veil, selector, instruction};

    // The buttons lie above the veil, so the idle ones are darkened to match it.
    for (const Booster& other : booster_array_) {
        // The armed booster is the copy held by its touch handler, so its own address matches
        // nothing in booster_array_. The kind is shared by both, and its address tells the buttons
        // apart.
        if (&other.kind != &armed.kind)
            other.button.tint = mix(engine::kWhite, engine::kBlack, kVeilAlpha);
    }
}

void Boosters::cleanup_booster() {
    // With nothing armed there is nothing to remove here, so close can call this at any time.
    for (const Handle<Node>& part : targeting_) part->remove();
    targeting_.clear();
    for (const Booster& booster : booster_array_) {
        booster.button.tint = engine::kWhite;
        fade(booster.bubble, 0);
    }
}

void Boosters::close() {
    touchable = false;
    cleanup_booster();
}

}  // namespace zibbo
