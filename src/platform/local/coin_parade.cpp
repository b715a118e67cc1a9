/*
 * Plays a five-second scene as timelines started from the constructor, with no update method of
 * its own. Each performer gets an entrance, a leap at its own turn and a leap in the finale. The
 * top of the first leap calls toss_coin, the end of the coin's flight calls catch_coin, and that
 * updates the tally, sounds the clink and throws sparkles. The purse is the shared target, so
 * purse_ and tally_ must be set before the first toss comes due. Coins and sparkles are placed
 * below it and remove themselves when they are done.
 */
#include "platform/local/coin_parade.h"

#include <cassert>
#include <numbers>

#include "engine/display/clip.h"
#include "engine/display/stage.h"
#include "engine/text/text.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
namespace ease = engine::ease;
using engine::by;
using engine::Image;
using engine::Node;
using engine::Seconds;
using engine::Timeline;
using engine::Vec2;

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

constexpr Vec2 kPurse{960, 220};
constexpr float kPurseScale = 2.2f;

constexpr Vec2 kStarMark{960, 1140};
constexpr float kStarHeight = 560;
constexpr float kTroupeHeight = 240;

constexpr Seconds kEntrance = 0.8s;
constexpr Seconds kBetweenTurns = 0.27s;
constexpr Seconds kCoinFlight = 0.55s;
constexpr Seconds kFinale = 4.1s;

/// The troupe stands in a smile on both sides of the star, from left to right.
Vec2 mark_of(int member) {
    constexpr int kOnTheLeft = 4;
    // Place 0 belongs to the star and is skipped: member 3 gets place -1 and stands at (678,
    // 1136), member 4 gets place 1 and stands at (1242, 1136). The square lifts the outer places,
    // so member 0, at place -4, stands at y 1076.
    const int place = member < kOnTheLeft ? member - kOnTheLeft : member - kOnTheLeft + 1;
    const int elbow_room = place < 0 ? -110 : 110;
    return kStarMark + Vec2{elbow_room + 172 * place, -4 * place * place};
}

/// Crouches, springs up and lands. `at_top` runs at the height of the leap.
void leap(Timeline& moves, float height, engine::Action at_top) {
    moves.to({.scale_x = 1.15f, .scale_y = 0.8f}, 0.08s)
        .to({.y = -height, .scale_x = 0.92f, .scale_y = 1.1f}, 0.2s)
        .call(std::move(at_top))
        .to({.y = 0, .scale_x = 1.1f, .scale_y = 0.88f}, 0.2s, ease::quad_in)
        .to({.scale = 1}, 0.12s, ease::back_out);
}

}  // namespace

CoinParade::CoinParade(engine::Stage& stage, Props props) : Node(stage), props_(std::move(props)) {
    // The loop below indexes the troupe up to kCoins - 2, so a shorter one would be read past its
    // end. With the star's toss it makes ten catches, the number at which catch_coin calls the
    // purse full.
    assert(props_.troupe.size() == kCoins - 1);
    add_scenery();
    for (int member = 0; member < kCoins - 1; ++member)
        add_performer(props_.troupe[member], mark_of(member), kTroupeHeight, member);
    add_performer(props_.star, kStarMark, kStarHeight, kCoins - 1);
    add_purse();
}

void CoinParade::add_scenery() {
    const Vec2 screen = stage().size();
    add<Image>(props_.backdrop).set({.width = screen.x, .height = screen.y});

    // The first cloud starts at (240, 130) and the next at (1280, 170). Each drifts 140 from where
    // it starts, over the whole film.
    Vec2 place{240, 130};
    for (const engine::Texture& cloud : props_.clouds) {
        add<Image>(cloud)
            .set({.position = place})
            .timeline()
            .to({.x = by(140)}, kLength, ease::linear);
        place += {1040, 40};
    }
}

void CoinParade::add_purse() {
    purse_ = &add().set({.position = kPurse, .scale = 0});
    purse_->add<Image>(props_.coin).centre_pivot();
    purse_->timeline().wait(0.3s).to({.scale = kPurseScale}, 0.5s, ease::back_out);

    tally_ = &purse_->add<engine::Text>(props_.font, Vec2{100, 100}, "0");
    tally_->centre_pivot();
}

void CoinParade::add_performer(const engine::Frames& frames, Vec2 mark, float height, int turn) {
    Node& performer = add().set({.position = mark});
    performer.add<Image>(props_.shadow)
        .anchor({0.5, 1})
        .set({.scale = height / props_.shadow.size().y});

    // The body stands on the origin at scale 1, so that every leap is written alike.
    Node& body = performer.add();
    auto& clip = body.add<engine::Clip>(frames);
    clip.anchor({0.5, 1}).set({.scale = height / clip.size().y});
    clip.play();

    performer.set({.scale = 0})
        .timeline()
        .wait(0.04s * turn)
        .to({.scale = 1}, kEntrance / 2, ease::back_out);

    // The two leaps share one body, so their times must not meet. Turn 9, the star's, starts at
    // 0.8 + 0.27 * 9 - 0.2 = 3.03 s and takes 0.6 s, while its finale starts at 4.28 s and is over
    // at 4.88 s, within kLength.
    Timeline own_turn = body.timeline().wait(kEntrance + kBetweenTurns * turn - 0.2s);
    leap(own_turn, 150, [this, hands = mark - Vec2{0, height + 120}] { toss_coin(hands); });
    Timeline finale = body.timeline().wait(kFinale + 0.02s * turn);
    leap(finale, 170, [] {});
}

void CoinParade::toss_coin(Vec2 from) {
    // The way leads through a point midway between hands and purse and 60 above it, so that the
    // coin drops in from the top.
    const Vec2 apex{(from.x + kPurse.x) / 2, kPurse.y - 60};
    Node& coin = add<Image>(props_.coin).centre_pivot();
    coin.place_below(*purse_);
    coin.set({.position = from, .scale = 0.6f})
        .timeline()
        .to({.through = {apex, kPurse}, .scale = 1.2f, .rotation = kFullTurn}, kCoinFlight,
            ease::sine_in_out)
        .call([this] { catch_coin(); })
        .then_remove();
}

void CoinParade::catch_coin() {
    tally_->set_number(++caught_);
    props_.clink();

    // The last coin gets the bigger burst and leaves the purse swollen at 3.08 instead of 2.2.
    const bool full = caught_ == kCoins;
    throw_sparkles(full ? 24 : 6, full ? 620 : 240);
    // Coins land 0.27 s apart but the wobble lasts 0.6 s, so the one before is still running and
    // would pull at the same scale.
    purse_->stop_tweens();
    purse_->set({.scale = kPurseScale * 1.2f})
        .timeline()
        .to({.scale = full ? kPurseScale * 1.4f : kPurseScale}, 0.6s, ease::elastic_out);
}

void CoinParade::throw_sparkles(int count, float reach) {
    engine::Random& random = stage().random();
    for (int i = 0; i < count; ++i) {
        // Sparkle i starts from its own slice of the circle, 60 degrees wide for a count of 6, and
        // the random part turns it on from there. This keeps a small burst from bunching on one
        // side.
        const float angle = kFullTurn * (static_cast<float>(i) + random.real()) / count;
        const Vec2 end = kPurse + Vec2::from_angle(angle) * reach * random.real(0.7f, 1);
        Node& sparkle = add<Image>(props_.sparkle).centre_pivot();
        sparkle.place_below(*purse_);
        sparkle.set({.position = kPurse, .scale = random.real(0.8f, 1.5f)})
            .timeline()
            .to({.position = end, .rotation = random.real(-3, 3)}, 0.7s)
            .overlap(0.3s)
            .to({.scale = 0}, 0.3s, ease::quad_in)
            .then_remove();
    }
}

}  // namespace platform
