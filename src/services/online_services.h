#pragma once

#include "app/services.h"
#include "engine/ports/providers.h"
#include "services/account/check_and_store.h"
#include "services/account/start_social_login.h"
#include "services/check_for_update.h"
#include "services/game_server.h"
#include "services/service_settings.h"
#include "services/start_rate_prompt.h"
#include "services/video/start_ad_mob.h"

namespace zibbo {

/// All that the game does online, behind the one interface that it knows. The two need each other,
/// so this is made first and leaves the game alone until `start`.
class OnlineServices final : public Services {
public:
    OnlineServices(const Scope& owner, Game& game, engine::Http& http,
                   const engine::Providers& providers, ServiceSettings settings);

    /// Starts the providers and the version check, from which the rest of start-up follows.
    void start();
    /// Waits up to a second for what is still on its way to the server.
    void finish() { server_.finish(); }

    void check_if_existing_user() override { account_.check_if_existing_user(); }
    void mirror_progress() override { account_.store_all(); }
    void store_performance(const Attempt& attempt) override;
    void request_facebook_login() override { social_login_.request_facebook_login(); }
    bool check_for_rewarded_video() override { return admob_.check_for_rewarded_video(); }
    void rewarded_video_prompt() override;
    void increment_rate_prompt() override { rate_prompt_.increment_rate_prompt(); }

private:
    Game& game_;
    ServiceSettings settings_;
    GameServer server_;
    CheckAndStore account_;
    StartSocialLogin social_login_;
    StartRatePrompt rate_prompt_;
    StartAdMob admob_;
    CheckForUpdate update_check_;
};

}  // namespace zibbo
