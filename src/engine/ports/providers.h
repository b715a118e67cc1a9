#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// An advertising service whose videos pay a reward.
class RewardedVideo {
public:
    /// `rewarded` comes only when enough of the video was watched. Neither comes when the video
    /// fails to show.
    struct Events {
        std::function<void(int amount)> rewarded;
        std::function<void()> closed;
    };

    virtual ~RewardedVideo() = default;

    virtual void initialize(std::string_view ad_unit) = 0;
    /// Fetches a video without showing it.
    virtual void load() = 0;
    virtual bool ready() const = 0;
    virtual void show(Events events) = 0;
};

/// A social network's login. Nothing but `supported` may be called where it is not supported.
class SocialLogin {
public:
    enum class Event { logged_in, logged_out, cancelled, failed };

    struct Profile {
        std::string id;
        std::string name;
    };

    virtual ~SocialLogin() = default;

    virtual bool supported() const = 0;
    virtual void initialize(std::string_view app_id) = 0;
    virtual bool logged_in() const = 0;
    /// There is one listener: this replaces the one before.
    virtual void listen(std::function<void(Event)> listener) = 0;
    virtual void log_in(std::string_view permission) = 0;
    /// `done` gets the player's own profile, or nothing when the request failed.
    virtual void request_profile(std::function<void(std::optional<Profile>)> done) = 0;
};

/// A store's way of asking players for a rating.
class Rating {
public:
    virtual ~Rating() = default;

    virtual bool supported() const = 0;
};

/// The services of third parties. They outlive the game that they are given to.
struct Providers {
    RewardedVideo& video;
    SocialLogin& social;
    Rating& rating;
};

}  // namespace engine
