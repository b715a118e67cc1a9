/*
 * Translates between the player's state and the game server's forms. Requests are built up in
 * steps: identity_of() gives ids and names, progress_of() adds levels and pity, and each request
 * adds its own fields. existing_account() goes the other way and reads an answer into a
 * `Progress`.
 */
#include "services/account/account_forms.h"

#include "wire/protocol.h"
#include "wire/values.h"

namespace zibbo {
namespace {

namespace field = wire::field;
namespace result = wire::result;

// The player's `id_name` is sent as it stands, so both sides must mean the same value by "no
// social id".
static_assert(kNoSocialId == wire::kNoSocialId);

wire::Form identity_of(const PlayerState& player) {
    return wire::Form()
        .set(field::kZemId, player.zem_id)
        .set(field::kIdName, player.id_name)
        .set(field::kFirstName, player.first_name)
        .set(field::kLastName, player.last_name);
}

wire::Form progress_of(const PlayerState& player) {
    return identity_of(player)
        .set(field::kLevel, player.level)
        .set(field::kDetourLevel, player.detour_level)
        .set(field::kSpammed, player.spammed)
        .set(field::kPityLevel, player.pity_level)
        .set(field::kPityMoves, player.pity_moves);
}

}  // namespace

wire::Form create_request(const PlayerState& player) {
    return progress_of(player).set(field::kLives, kStartLives).set(field::kHoneyLives, kStartCoins);
}

wire::Form store_request(const PlayerState& player) {
    return progress_of(player).set(field::kLives, player.lives).set(field::kCoins, player.coins);
}

// Starts from the identity alone, because level and pity moves must be those of the attempt, not
// the player's present ones.
wire::Form performance_request(const PlayerState& player, const Attempt& attempt) {
    return identity_of(player)
        .set(field::kLevel, attempt.level)
        .set(field::kGridLevel, attempt.grid_level)
        .set(field::kFinalMovesUsed, attempt.final_moves_used)
        .set(field::kBaseMoves, attempt.base_moves)
        .set(field::kPityMoves, attempt.pity_moves)
        .set(field::kBoughtMoves, attempt.bought_moves)
        .set(field::kPass, attempt.pass ? 1 : 0)
        .set(field::kGameStyle, "classic");
}

std::optional<Progress> existing_account(const wire::Form& answer) {
    const auto number = [&](std::string_view name) {
        return wire::parse_number(answer.text(name));
    };
    const std::optional<int> level = number(result::kLevel);
    const std::optional<int> lives = number(result::kLives);
    const std::optional<int> coins = number(result::kCoins);
    // These three must be readable, while the numbers below that are not checked here fall back to
    // 0: an account with level 12, 3 lives, 50 coins and an unreadable pity level is still
    // accepted.
    if (answer.text(result::kMessage) != wire::kExisting || !level || !lives || !coins)
        return std::nullopt;
    if (*coins < 0) return std::nullopt;
    // Lives may still be negative here, so callers have to bound them before use.
    return Progress{
        .id_name = wire::clean_text(answer.text(result::kIdName)),
        .first_name = wire::clean_text(answer.text(result::kFirstName)),
        .last_name = wire::clean_text(answer.text(result::kLastName)),
        .level = *level,
        .detour_level = number(result::kDetourLevel).value_or(0),
        .lives = *lives,
        .coins = *coins,
        .spammed = number(result::kSpammed).value_or(0),
        .pity_level = number(result::kPityLevel).value_or(0),
        .pity_moves = number(result::kPityMoves).value_or(0),
    };
}

}  // namespace zibbo
