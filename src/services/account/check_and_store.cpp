/*
 * Decides at launch which progress the game starts with. The device's record is loaded first, then
 * the server is asked, and its answer either replaces that progress, confirms a new account or
 * leaves the device's own in place. Answer and time-out both belong to `waiting_`, which
 * end_with() cancels before starting the game, so whichever comes first shuts out the other.
 */
#include "services/account/check_and_store.h"

#include <fmt/core.h>

#include "app/game.h"
#include "services/account/account_forms.h"

namespace zibbo {
namespace {

constexpr Seconds kTimeOut = 15s;
constexpr std::size_t kShortestId = 5;
constexpr std::string_view kNoConnection = "No internet connection, reverting to offline mode.";

// The id is the account's only key, so it must not follow from the game's seed.
std::string new_player_id(engine::Runtime& runtime, Platform platform) {
    // Each half lies between 100000000 and 999999998, so it has nine digits without padding and
    // the two together have 18.
    constexpr std::uint64_t kLowest = 100'000'000;
    constexpr std::uint64_t kBeyond = 999'999'999;
    std::string id = platform == Platform::amazon ? "AMAZON" : "";
    for (int half = 0; half < 2; ++half)
        id += std::to_string(kLowest + runtime.secure_random() % (kBeyond - kLowest));
    return id;
}

}  // namespace

void CheckAndStore::check_if_existing_user() {
    // An empty or very short id counts as none.
    const bool is_new = game_.record.zem_id.size() < kShortestId;
    // This has to come before loading, which copies the id and progress from the record.
    if (is_new) create_player();
    load_player();
    game_.loading.update_loading_message(
        fmt::format("{}  User ID: {} Please wait while we load your game...",
                    is_new ? "Welcome!" : "Welcome back!", game_.player.zem_id));
    game_.sounds.update_muting();
    create_or_retrieve_standard_user();
}

void CheckAndStore::store_all() {
    server_.store(store_request(game_.player));
}

void CheckAndStore::create_player() {
    game_.record.zem_id = new_player_id(game_.runtime, game_.platform);
    game_.record.progress = {};
}

void CheckAndStore::load_player() {
    game_.player = {game_.record.progress, game_.record.zem_id};
    settle_player();
}

void CheckAndStore::create_or_retrieve_standard_user() {
    // Set before the question is asked, so that even an immediate answer finds it there to cancel.
    waiting_.after(kTimeOut, [this] { end_with(kNoConnection); });
    server_.ask(
        wire::Endpoint::create_standard_user, create_request(game_.player),
        waiting_.guard([this](const GameServer::Answer& answer) { process_login_result(answer); }));
}

void CheckAndStore::process_login_result(const GameServer::Answer& answer) {
    if (!answer) return end_with(kNoConnection);

    const std::string_view message = answer->text(wire::result::kMessage);
    // An "existing" answer whose numbers cannot be read gives no account here and ends in the last
    // branch, with the device's progress untouched.
    if (std::optional<Progress> account = existing_account(*answer)) {
        take_account(std::move(*account));
        end_with("User data retrieved!");
    } else if (message == wire::kSuccess) {
        // The new account has the starting coins, to which the next launch would cut the balance.
        const bool played_offline = game_.record.progress != Progress();
        if (played_offline) store_all();
        end_with("New user created!");
    } else if (message == wire::kError) {
        end_with(
            "We can't load the game at this time.  Please check your internet connection.  "
            "Reverting to offline mode.");
    } else {
        end_with(
            "An unknown communication error has occurred.  Please check your internet connection.  "
            "Reverting to offline mode.");
    }
}

void CheckAndStore::take_account(Progress account) {
    Progress& device = game_.player;
    account.clamp();
    // The smaller balance wins, so coins spent offline stay spent: 500 on the server and 300 here
    // give 300.
    account.coins = std::min(account.coins, device.coins);
    // With level 12 here and 10 on the server, level and pity stay the device's, while lives come
    // from the server.
    const bool passed_levels_offline = device.level > account.level;
    if (passed_levels_offline) {
        account.level = device.level;
        account.pity_level = device.pity_level;
        account.pity_moves = device.pity_moves;
    }
    // `device` is only the progress part of the player, so the id stays as it is.
    device = std::move(account);
    settle_player();
    // Comes after settling, so that the server gets the bounded values.
    if (passed_levels_offline) store_all();
}

void CheckAndStore::settle_player() {
    game_.player.clamp();
    // Copied after the clamp, so that the record and the running game agree.
    game_.record.progress = static_cast<const Progress&>(game_.player);
    game_.record.flush();
    if (game_.player.has_social_id()) game_.top_bar.hide_social_button();
}

void CheckAndStore::end_with(std::string_view outcome) {
    waiting_.cancel_all();
    game_.loading.update_loading_message(outcome);
    game_.start_game();
}

}  // namespace zibbo
