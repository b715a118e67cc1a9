/*
 * Puts the online parts together and passes the game's calls on to them. The parts that talk to
 * the game server share server_, so one finish covers what they have told or stored. Construction
 * links the parts, and start sets them going.
 */
#include "services/online_services.h"

#include "app/game.h"
#include "services/store_performance.h"
#include "services/video/video_prompts.h"

namespace zibbo {

// Members are initialised in the order of their declaration, so settings_ must stay ahead of
// server_, which reads it after the parameter has been moved from.
OnlineServices::OnlineServices(const Scope& owner, Game& game, engine::Http& http,
                               const engine::Providers& providers, ServiceSettings settings)
    : game_(game),
      settings_(std::move(settings)),
      server_(owner, http, settings_.server),
      account_(owner, game, server_),
      social_login_(owner, game, server_, providers.social),
      rate_prompt_(providers.rating),
      admob_(owner, game, providers.video),
      update_check_(game, server_, settings_.package) {}

void OnlineServices::start() {
    social_login_.initialize(settings_.social_app);
    rate_prompt_.initialize_rate_prompt();
    admob_.initialize_admob(settings_.ad_unit);
    update_check_.check_at_launch();
}

void OnlineServices::store_performance(const Attempt& attempt) {
    // The temporary may go at once, since tell takes the request by value.
    StorePerformance(server_).store(game_.player, attempt);
}

void OnlineServices::rewarded_video_prompt() {
    game_.mother_sprite.add<RewardedVideoPrompt>(game_.assets.core, game_.sounds,
                                                 [this] { admob_.show_rewarded_video(); });
}

}  // namespace zibbo
