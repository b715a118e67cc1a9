#pragma once

#include <string>
#include <vector>

#include "services/online_services.h"
#include "support/shell.h"

namespace zibbo::test {

struct FakeVideo final : engine::RewardedVideo {
    void initialize(std::string_view /*ad_unit*/) override {}
    void load() override { loaded = true; }
    bool ready() const override { return loaded; }
    void show(Events events) override {
        loaded = false;
        showings.push_back(std::move(events));
    }

    bool loaded = false;
    std::vector<Events> showings;
};

struct FakeLogin final : engine::SocialLogin {
    bool supported() const override { return available; }
    void initialize(std::string_view /*app_id*/) override {}
    bool logged_in() const override { return session; }
    void listen(std::function<void(Event)> listener) override { report = std::move(listener); }
    void log_in(std::string_view permission) override { permissions.emplace_back(permission); }
    void request_profile(std::function<void(std::optional<Profile>)> done) override {
        done(profile);
    }

    bool available = true;
    bool session = false;
    std::optional<Profile> profile = Profile{"ka42", "Ka Bold"};
    std::function<void(Event)> report;
    std::vector<std::string> permissions;
};

struct FakeRating final : engine::Rating {
    bool supported() const override { return false; }
};

/// The game with its real services but no screens, against a server and providers that the test
/// plays by hand. It is made with its version request waiting for an answer.
class OnlineGame final : public engine::Program, private Screens {
public:
    explicit OnlineGame(FakeDevice& device, Platform platform = Platform::google);

    Stage& stage() override { return stage_; }
    void step() override { stage_.step(); }
    void handle_activate() override {}
    void handle_deactivate() override {}

    /// Goes on until the account request waits for an answer.
    void reach_account_check();
    /// Goes through start-up without a network.
    void start_offline();

    /// The requests that this launch has made of one endpoint.
    std::vector<wire::Form> sent(wire::Endpoint endpoint) const;
    /// The loading overlay's text, shown or not.
    std::string message() const;

    FakeVideo video;
    FakeLogin login;
    /// How often `Game::start_game` has run.
    int starts = 0;

private:
    void open(Screen /*screen*/) override {}
    void show_home_button() override { ++starts; }

    FakeHttp& http_;
    FakeRating rating_;
    Stage stage_{kStageSize, 1};

public:
    OnlineServices services;
    Game game;
    ScriptedPlayer player;
};

/// An "existing" answer that carries this account.
wire::Form existing(const Progress& account);

}  // namespace zibbo::test

namespace wire {
inline void PrintTo(const Form& form, std::ostream* out) {
    *out << form.encode();
}
}  // namespace wire
