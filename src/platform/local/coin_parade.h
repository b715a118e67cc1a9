#pragma once

#include <memory>
#include <vector>

#include "engine/display/node.h"
#include "engine/render/texture.h"

namespace engine {
struct Font;
class Text;
}  // namespace engine

namespace platform {

/// A short film that fills the stage: a troupe lines up on both sides of its star, and one after
/// another they leap and toss a coin into the purse overhead. The star throws the last.
class CoinParade : public engine::Node {
public:
    static constexpr engine::Seconds kLength{5};
    static constexpr int kCoins = 10;

    struct Props {
        engine::Texture backdrop;
        std::vector<engine::Texture> clouds;
        engine::Frames star;
        /// One walk for each coin but the star's.
        std::vector<engine::Frames> troupe;
        /// Framed like the walks, with the shadow at its foot.
        engine::Texture shadow;
        engine::Texture coin;
        engine::Texture sparkle;
        engine::Texture close_button;
        std::shared_ptr<const engine::Font> font;
        /// Sounds a coin's arrival.
        engine::Action clink;
    };

    CoinParade(engine::Stage& stage, Props props);

private:
    void add_scenery();
    void add_purse();
    void add_performer(const engine::Frames& frames, engine::Vec2 mark, float height, int turn);
    void toss_coin(engine::Vec2 from);
    void catch_coin();
    void throw_sparkles(int count, float reach);

    Props props_;
    engine::Node* purse_ = nullptr;
    engine::Text* tally_ = nullptr;
    int caught_ = 0;
};

}  // namespace platform
