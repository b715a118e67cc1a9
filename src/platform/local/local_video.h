#pragma once

#include <functional>

#include "engine/display/node.h"
#include "engine/ports/providers.h"
#include "platform/local/coin_parade.h"

namespace platform {

/// A rewarded video that contacts no ad network: it plays the coin parade over everything on the
/// stage. Closed early it pays nothing; watched to the end it pays `CoinParade::kCoins`.
class LocalVideo final : public engine::RewardedVideo {
public:
    /// `props` is asked at each showing, since the pictures are loaded after this is made.
    LocalVideo(engine::Node& layer, std::function<CoinParade::Props()> props)
        : layer_(layer), props_(std::move(props)) {}

    void initialize(std::string_view /*ad_unit*/) override {}
    void load() override { loaded_ = true; }
    bool ready() const override { return loaded_; }
    void show(Events events) override;

private:
    engine::Node& layer_;
    std::function<CoinParade::Props()> props_;
    bool loaded_ = false;
};

}  // namespace platform
