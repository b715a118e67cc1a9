/*
 * Joins a social account to the device's progress in two exchanges with the server. The first
 * fetches the account into `old_account_`, the second has it retired, and only the success of the
 * second leads to merge() and a store. Each answer that finishes an exchange without starting the
 * next reports through end_with().
 */
#include "services/account/account_merge.h"

#include "app/game.h"
#include "services/account/account_forms.h"

namespace zibbo {
namespace {

constexpr Seconds kLongestPause = 64s;

// Levels take the higher value, while lives and coins are added up: 5 lives and 3 make 8. The sums
// saturate, and negative lives from the server count as none.
void merge(Progress& device, const Progress& social) {
    device.level = std::max(device.level, social.level);
    device.detour_level = std::max(device.detour_level, social.detour_level);
    device.lives = saturating_add(device.lives, std::max(social.lives, 0));
    device.coins = saturating_add(device.coins, social.coins);
    device.spammed = std::max(device.spammed, social.spammed);
    // Pity moves belong to their pity level, so the two are taken over together. At equal levels
    // the device keeps its own.
    if (social.pity_level > device.pity_level) {
        device.pity_level = social.pity_level;
        device.pity_moves = social.pity_moves;
    }
}

}  // namespace

void AccountMerge::process_fb_id() {
    game_.loading.update_loading_message("Retrieving user's Facebook game...");
    server_.ask(
        wire::Endpoint::retrieve_fb_user,
        wire::Form().set(wire::field::kIdName, game_.player.id_name),
        scope_.guard([this](const GameServer::Answer& answer) { process_fb_id_result(answer); }));
}

void AccountMerge::process_fb_id_result(const GameServer::Answer& answer) {
    // The empty answer has to be ruled out first, as the message can only be read from a real one.
    if (!answer || answer->text(wire::result::kMessage) == wire::kError)
        return end_with("Error!  Could not merge with Facebook.");
    const std::optional<Progress> social = existing_account(*answer);
    if (!social) {
        return end_with(
            "An unknown communication error has occurred. Could not merge with Facebook.");
    }
    game_.top_bar.hide_social_button();
    game_.loading.update_loading_message("Merging game with Facebook...");
    old_account_ = *social;
    deactivate_old_fb();
}

void AccountMerge::deactivate_old_fb() {
    const std::string& id_name = game_.player.id_name;
    game_.loading.update_loading_message("Merging with Facebook...");
    // The account is retired under a second id, which is the first with a suffix.
    server_.ask(wire::Endpoint::deactivate_old_fb,
                wire::Form()
                    .set(wire::field::kIdName, id_name)
                    .set(wire::field::kIdName2, id_name + std::string(wire::kDeactivated)),
                scope_.guard([this](const GameServer::Answer& answer) {
                    deactivate_old_fb_result(answer);
                }));
}

void AccountMerge::deactivate_old_fb_result(const GameServer::Answer& answer) {
    if (!answer) return end_with("Merging error, no internet.");

    const std::string_view message = answer->text(wire::result::kMessage);
    if (message == wire::kSuccess) {
        // Merging comes before storing, so that the joined progress is what gets stored.
        merge(game_.player, old_account_);
        game_.economy.store_all();
        return end_with("Merged!");
    }
    // Only an error answer is retried. The player is let into the game meanwhile, and a later
    // success adds to whatever the device holds by then.
    if (message == wire::kError) deactivate_old_fb_later();
    end_with("Merging error.");
}

void AccountMerge::deactivate_old_fb_later() {
    scope_.after(retry_pause_, [this] { deactivate_old_fb(); });
    // The pauses run 1, 2, 4 s and so on to 64 s, and stay there.
    retry_pause_ = std::min(2 * retry_pause_, kLongestPause);
}

void AccountMerge::end_with(std::string_view outcome) {
    game_.loading.update_loading_message(outcome);
    // Retries come through here again; they may change the message but must not start the game a
    // second time.
    if (!std::exchange(game_already_started_, true)) game_.start_game();
}

}  // namespace zibbo
