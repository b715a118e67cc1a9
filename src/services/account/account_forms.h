#pragma once

#include <optional>

#include "app/player/player_state.h"
#include "app/services.h"
#include "wire/form.h"

/// The player as the game server hears of them, and as it answers.
namespace zibbo {

/// A new account has the starting lives and coins, whatever the device holds.
wire::Form create_request(const PlayerState& player);
wire::Form store_request(const PlayerState& player);
wire::Form performance_request(const PlayerState& player, const Attempt& attempt);

/// The account in an "existing" answer. Nothing for any other answer, and for one whose level,
/// lives or coins cannot be read: taking those for 0 would wipe out progress. Nor can
/// there be fewer coins than none, a debt that the player might never work off.
std::optional<Progress> existing_account(const wire::Form& answer);

}  // namespace zibbo
