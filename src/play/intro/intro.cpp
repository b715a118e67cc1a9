/*
 * Runs the opening as a chain of callbacks: the level's type picks one branch, and every branch
 * ends in show_beginning_stats(). From there the goals prompt leads, by way of the ice prompt if
 * there is ice, to ready_the_board(). Each step starts the next only when its banner, prompt or
 * timer is done.
 */
#include "play/intro/intro.h"

#include "engine/core/log.h"
#include "play/banners.h"
#include "play/boosters/booster_kinds.h"
#include "play/intro/drops.h"
#include "play/intro/prompts.h"
#include "play/parts.h"

namespace zibbo {
namespace {

constexpr int kCoinsThrown = 5;

constexpr int hearts_thrown(int lives) {
    // A player with 0, 1 or 2 lives gets two hearts, one with 3 or more gets one.
    return lives > 2 ? 1 : 2;
}

}  // namespace

Intro::Intro(Stage& stage, const Assets& assets, Board& board, const Progress& player)
    : Node(stage), assets_(assets), board_(board), player_(player) {
    after(0.5s, [this] { check_for_level_extras(); });
}

void Intro::check_for_level_extras() {
    const LevelType type = level_type(player_.level);
    if (type == LevelType::booster) {
        show_booster_level();
    } else if (type == LevelType::hard) {
        show_hard_level();
    } else if (type == LevelType::coin) {
        // A heart level met with full lives falls through to the last branch and goes straight to
        // the goals.
        show_coin_level();
    } else if (type == LevelType::heart && player_.lives < kMostLives) {
        show_heart_level();
    } else {
        show_beginning_stats();
    }
}

void Intro::show_booster_level() {
    // The result is dereferenced at once, so each level that level_type() calls a booster level
    // must have its entry in kBoosterKinds.
    const auto unlocked = std::ranges::find(kBoosterKinds, player_.level, &BoosterKind::level);
    show_booster_prompt(*this, assets_, board_, assets_.game.*unlocked->icon,
                        [this] { show_beginning_stats(); });
}

void Intro::show_hard_level() {
    Rectangle& veil = add_veil(*this, 0.55f, rgb(0x9933CC));
    veil.blend = Blend::multiply;
    show_banner(*this, assets_, board_, kHardLevelBanner, [this, &veil] {
        // Taken down before the next step, which puts up a veil of its own.
        veil.remove();
        show_beginning_stats();
    });
}

void Intro::show_coin_level() {
    show_banner(*this, assets_, board_, kCoinLevelBanner, [this] {
        throw_pick_ups(*this, assets_, board_, rules::Reward::coin, kCoinsThrown);
        // Counted from the throw, not from the last landing: the fifth coin needs 1 s of waiting
        // and 1.5 s of flight, so the goals appear while it is still under way.
        after(2s, [this] { show_beginning_stats(); });
    });
}

void Intro::show_heart_level() {
    show_banner(*this, assets_, board_, kHeartLevelBanner, [this] {
        board_.cues().play_sound(Cue::heart_level);
        throw_pick_ups(*this, assets_, board_, rules::Reward::heart, hearts_thrown(player_.lives));
        after(1.5s, [this] { show_beginning_stats(); });
    });
}

void Intro::show_beginning_stats() {
    board_.cues().play_sound(Cue::round_begin);
    // Added before the prompts so that it lies beneath them. It stays up through both and goes
    // when this node is removed.
    add_veil(*this, 0.5f);
    show_goals_prompt(*this, assets_, board_, [this] {
        if (board_.state().grid.iced_cells() == 0) return ready_the_board();
        show_stats_ice(*this, assets_, board_, [this] { ready_the_board(); });
    });
}

void Intro::ready_the_board() {
    engine::log::trace("level {} begins", player_.level);
    board_.show_hint();
    remove();
}

}  // namespace zibbo
