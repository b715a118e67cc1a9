#pragma once

#include <optional>
#include <set>
#include <string_view>

#include "app/basics.h"
#include "engine/ports/providers.h"
#include "services/account/account_merge.h"

namespace zibbo {

/// Leads from the top bar's social button through the login prompt to the account merge. Every
/// outcome ends in `Game::start_game`, which closes the prompt. Where the service is not
/// supported, the button does nothing.
class StartSocialLogin {
public:
    StartSocialLogin(const Scope& owner, Game& game, GameServer& server,
                     engine::SocialLogin& service)
        : game_(game), server_(server), service_(service), scope_(owner) {}

    void initialize(std::string_view app_id);
    void request_facebook_login();

private:
    using Event = engine::SocialLogin::Event;

    void open_prompt();
    void handle(Event event);
    void end_with(std::string_view outcome);
    void get_facebook_id();

    Game& game_;
    GameServer& server_;
    engine::SocialLogin& service_;
    ChildScope scope_;
    /// Each kind of event is handled once for each press of the button.
    std::set<Event> handled_;
    std::optional<AccountMerge> merge_;
};

}  // namespace zibbo
