/*
 * Picks random plain pieces and sends a coin or heart to each, one starting after the other. A
 * flight aims at the cell its piece held when chosen, but the reward goes to the board by piece
 * id, as the last call before the picture is removed.
 */
#include "play/intro/drops.h"

#include <optional>

#include "play/parts.h"

namespace zibbo {
namespace {

struct Drop {
    Seconds interval;
    Cue thrown;
    std::optional<Cue> landed;
};

// With five coins the first starts after 0.2 s and the fifth after 1 s. Each then takes three
// steps of 0.5 s until its reward is given.
constexpr Drop kCoinDrop{1.0s / 5, Cue::coin2, Cue::coin};
constexpr Drop kHeartDrop{1.0s / 3, Cue::heart, std::nullopt};

void drop(Node& pick_up, Board& board, rules::Reward reward, rules::Target target, int number) {
    // Both choices are constants with static lifetime, so the callbacks below may hold a reference
    // to one after this function has returned.
    const Drop& kind = reward == rules::Reward::coin ? kCoinDrop : kHeartDrop;
    const Vec2 centre = board.geometry().centre_of(target.cell);
    const Vec2 corner = centre + Vec2{1, 1} * board.geometry().spacing() / 2;
    pick_up.touchable = false;
    pick_up.set({.scale = 0})
        .timeline()
        .wait(number * kind.interval)
        .call([&board, &kind] { board.cues().play_sound(kind.thrown); })
        .to({.position = centre, .scale = 1}, 0.5s)
        .to({.scale = 1.2f}, 0.5s, ease::back_out)
        .call([&board, &kind, corner] {
            pb::star_dust(board.canvas(), corner);
            if (kind.landed) board.cues().play_sound(*kind.landed);
        })
        .to({.position = corner, .scale = 0, .alpha = 0}, 0.5s, ease::back_in)
        .call([&board, reward, target] { board.give_reward(target.id, reward); })
        .then_remove();
}

}  // namespace

void throw_pick_ups(Node& layer, const Assets& assets, Board& board, rules::Reward reward,
                    int count) {
    rules::Targets pool = board.state().grid.select(&rules::Piece::is_plain);
    for (int i = 0; i < std::min(count, pool.size()); ++i) {
        // Swaps a random piece from the undrawn rest into place i, so none is chosen twice: with
        // ten pieces the first draw covers 0 to 9, the second 1 to 9.
        std::swap(pool[i], pool[i + board.random().below(pool.size() - i)]);
        drop(add_centred(layer, picture_of(assets, reward), kStageCentre), board, reward, pool[i],
             i + 1);
    }
}

}  // namespace zibbo
