/*
 * Takes the player from the social button to the account merge. A press starts listening to the
 * service and opens the prompt, unless someone is logged in already; then the merge waits for the
 * service's event alone. handle() sends a login on to get_facebook_id() and the other outcomes to
 * end_with().
 */
#include "services/account/start_social_login.h"

#include "app/game.h"
#include "app/ui/widgets.h"
#include "engine/core/log.h"
#include "wire/values.h"

namespace zibbo {

void StartSocialLogin::initialize(std::string_view app_id) {
    engine::log::trace("social login supported: {}", service_.supported());
    if (service_.supported()) service_.initialize(app_id);
}

void StartSocialLogin::request_facebook_login() {
    if (!service_.supported()) return;
    // Without this, a second press would find its events already marked as handled.
    handled_.clear();
    service_.listen(scope_.guard([this](Event event) { handle(event); }));
    if (!service_.logged_in()) open_prompt();
}

void StartSocialLogin::open_prompt() {
    // The prompt has no veil, so the button can be pressed again; no outcome would close the first.
    if (game_.facebook_sprite) game_.facebook_sprite->remove();
    game_.loading.update_loading_message("");

    const CoreSlots& core = game_.assets.core;
    Image& box = add_centred(game_.mother_sprite, core.prompt_box_plain, kStageCentre);
    game_.facebook_sprite = box;

    const Vec2 field{box.size().x - 300, 300};
    // The place is the field's centre, so half its size is taken off to get the corner: in a box
    // 760 wide the field is 460 wide and starts at x 150.
    add_text(box, core, Rect::at(Vec2{380, 235} - field / 2, field),
             "Would you like to login with Facebook?");
    add_button(box, {.up = core.button_facebook}, {380, 420}).on_first_tap([this] {
        game_.sounds.play_sound(Sound::click);
        service_.log_in("public_profile");
    });
    // Closing the prompt goes on to the game without a login.
    add_x_button(box, core, {710, 72}).on_first_tap([this] {
        game_.sounds.play_sound(Sound::click);
        game_.start_game();
    });
    box.set({.scale = 0.5f}).timeline().to({.scale = 1}, 1s, ease::elastic_out);
}

void StartSocialLogin::handle(Event event) {
    // `second` is false when the event was in the set already, so a repeat is dropped.
    if (!handled_.insert(event).second) return;
    switch (event) {
        case Event::logged_in:
            game_.loading.update_loading_message("User is logged in.");
            // No end_with() here, because the merge starts the game itself when it is done.
            return get_facebook_id();
        case Event::logged_out: return end_with("Logged out of Facebook.");
        case Event::cancelled: return end_with("Facebook login cancelled by user.");
        case Event::failed: return end_with("Facebook login failed.");
    }
}

void StartSocialLogin::end_with(std::string_view outcome) {
    game_.loading.update_loading_message(outcome);
    game_.start_game();
}

void StartSocialLogin::get_facebook_id() {
    using Profile = engine::SocialLogin::Profile;
    service_.request_profile(scope_.guard([this](const std::optional<Profile>& profile) {
        if (!profile) return engine::log::warning("profile failed: the social network gave none");
        game_.player.id_name = wire::clean_text(profile->id);
        game_.player.first_name = game_.player.last_name = wire::clean_text(profile->name);
        // The player's id must be set by now, as the merge looks the account up by it. A new merge
        // replaces an earlier one, whose pending retries end with it.
        merge_.emplace(scope_, game_, server_).process_fb_id();
    }));
}

}  // namespace zibbo
