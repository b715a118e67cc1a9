#pragma once

#include <optional>
#include <utility>

#include "engine/ports/providers.h"

namespace platform {

/// A social login that contacts no network. It is supported when its profile has an id, and then
/// logs in as that profile at once, for as long as the program runs.
class LocalLogin final : public engine::SocialLogin {
public:
    explicit LocalLogin(Profile profile) : profile_(std::move(profile)) {}

    bool supported() const override { return !profile_.id.empty(); }
    void initialize(std::string_view /*app_id*/) override {}
    bool logged_in() const override { return logged_in_; }
    void listen(std::function<void(Event)> listener) override { listener_ = std::move(listener); }

    void log_in(std::string_view /*permission*/) override {
        logged_in_ = true;
        if (listener_) listener_(Event::logged_in);
    }
    void request_profile(std::function<void(std::optional<Profile>)> done) override {
        done(logged_in_ ? std::optional(profile_) : std::nullopt);
    }

private:
    Profile profile_;
    std::function<void(Event)> listener_;
    bool logged_in_ = false;
};

}  // namespace platform
