#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// The words that the game and its server share. A request is a form posted to an endpoint's path,
/// and its answer is a form too. Released builds speak these names, so none of them may change.
namespace wire {

enum class Endpoint {
    create_standard_user,
    store_all_standard_user,
    retrieve_fb_user,
    deactivate_old_fb,
    store_performance,
    retrieve_version,
};

std::string path_of(Endpoint endpoint);
std::optional<Endpoint> endpoint_at(std::string_view path);

/// The fields of requests.
namespace field {
inline constexpr std::string_view kSystemCall = "systemCall";
inline constexpr std::string_view kZemId = "zem_id";
inline constexpr std::string_view kIdName = "id_name";
inline constexpr std::string_view kIdName2 = "id_name2";
inline constexpr std::string_view kFirstName = "first_name";
inline constexpr std::string_view kLastName = "last_name";
inline constexpr std::string_view kLevel = "level";
inline constexpr std::string_view kDetourLevel = "detour_level";
inline constexpr std::string_view kLives = "lives";
inline constexpr std::string_view kCoins = "coins";
inline constexpr std::string_view kHoneyLives = "honey_lives";  // the coins of a new account
inline constexpr std::string_view kSpammed = "spammed";
inline constexpr std::string_view kPityLevel = "pity_level";
inline constexpr std::string_view kPityMoves = "pity_moves";
inline constexpr std::string_view kGridLevel = "grid_level";
inline constexpr std::string_view kFinalMovesUsed = "final_moves_used";
inline constexpr std::string_view kBaseMoves = "base_moves";
inline constexpr std::string_view kBoughtMoves = "bought_moves";
inline constexpr std::string_view kPass = "pass";
inline constexpr std::string_view kGameStyle = "game_style";
}  // namespace field

/// The fields of answers.
namespace result {
inline constexpr std::string_view kMessage = "result_message";
inline constexpr std::string_view kCritical = "systemResult1";  // in the version answer
inline constexpr std::string_view kLevel = "systemResult1";
inline constexpr std::string_view kDetourLevel = "systemResult1a";
inline constexpr std::string_view kLives = "systemResult2";
inline constexpr std::string_view kCoins = "systemResult3";
inline constexpr std::string_view kSpammed = "systemResult6";
inline constexpr std::string_view kPityLevel = "systemResult7";
inline constexpr std::string_view kPityMoves = "systemResult8";
inline constexpr std::string_view kIdName = "systemResult9";
inline constexpr std::string_view kFirstName = "systemResult10";
inline constexpr std::string_view kLastName = "systemResult11";
}  // namespace result

/// The values of `result::kMessage`, apart from a version number.
inline constexpr std::string_view kSuccess = "Success";
inline constexpr std::string_view kError = "Error";
inline constexpr std::string_view kExisting = "existing";

/// The value of `field::kSystemCall` in every request.
inline constexpr std::string_view kCheckLogin = "checkLogin";
/// The `field::kIdName` of a player who has not logged in.
inline constexpr std::string_view kNoSocialId = "GOOGLE USER";
/// Follows the social id of an account that has been merged into another.
inline constexpr std::string_view kDeactivated = "DEACTIVATED";

/// The longest id or name that the server takes.
inline constexpr std::size_t kMaxTextBytes = 255;

constexpr bool is_social_id(std::string_view id_name) {
    return !id_name.empty() && id_name != kNoSocialId;
}

}  // namespace wire
