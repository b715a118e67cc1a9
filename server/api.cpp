#include "server/api.h"

#include <limits>

#include <spdlog/spdlog.h>

#include "wire/values.h"

namespace server {
namespace {

using wire::Endpoint;
using wire::Form;
namespace field = wire::field;
namespace result = wire::result;

/// Thrown by the readers below. Every endpoint reads all its fields before it changes anything.
struct BadField {};

/// The game sends only what it would show: printable UTF-8 of a bounded length.
std::string text(const Form& request, std::string_view name) {
    if (!request.has(name) || !wire::is_clean_text(request.text(name))) throw BadField();
    return std::string(request.text(name));
}

/// Outside `least` to `most` is a value that no game sends.
int number(const Form& request, std::string_view name, int least,
           int most = std::numeric_limits<int>::max()) {
    const std::optional<int> value = wire::parse_integer(request.text(name));
    if (!value || *value < least || *value > most) throw BadField();
    return *value;
}

/// Once a merge has retired a social id, no game can log in with it again.
bool is_active_social_id(std::string_view id_name) {
    return wire::is_social_id(id_name) && !id_name.ends_with(wire::kDeactivated);
}

std::string retired_form(std::string_view id_name) {
    return std::string(id_name).append(wire::kDeactivated);
}

/// An active id must leave room for its retired form within the longest text: the game would cut
/// a longer one, and a retired device would be told the active id again.
std::string social_id(const Form& request, std::string_view name) {
    std::string id_name = text(request, name);
    if (is_active_social_id(id_name) && retired_form(id_name).size() > wire::kMaxTextBytes)
        throw BadField();
    return id_name;
}

Identity read_identity(const Form& request) {
    if (request.text(field::kZemId).empty()) throw BadField();
    return {
        .zem_id = text(request, field::kZemId),
        .id_name = social_id(request, field::kIdName),
        .first_name = text(request, field::kFirstName),
        .last_name = text(request, field::kLastName),
    };
}

Account read_account(const Form& request, std::string_view coins_field) {
    Account account{read_identity(request)};
    // Only the lower ends are bounds: a merge sums lives and coins, and the levels may outgrow
    // this build's catalogue.
    account.level = number(request, field::kLevel, 1);
    account.detour_level = number(request, field::kDetourLevel, 0);
    account.lives = number(request, field::kLives, 0);
    account.coins = number(request, coins_field, 0);
    account.spammed = number(request, field::kSpammed, 0);
    account.pity_level = number(request, field::kPityLevel, 0);
    account.pity_moves = number(request, field::kPityMoves, 0);
    return account;
}

Attempt read_attempt(const Form& request) {
    Attempt attempt{read_identity(request)};
    attempt.level = number(request, field::kLevel, 1);
    attempt.grid_level = number(request, field::kGridLevel, 1);
    attempt.final_moves_used = number(request, field::kFinalMovesUsed, 0);
    attempt.base_moves = number(request, field::kBaseMoves, 0);
    attempt.pity_moves = number(request, field::kPityMoves, 0);
    attempt.bought_moves = number(request, field::kBoughtMoves, 0);
    attempt.pass = number(request, field::kPass, 0, 1);
    attempt.game_style = text(request, field::kGameStyle);
    return attempt;
}

Form message(std::string_view outcome) {
    return Form().set(result::kMessage, outcome);
}

Form progress_of(const Account& account) {
    return message(wire::kExisting)
        .set(result::kLevel, account.level)
        .set(result::kDetourLevel, account.detour_level)
        .set(result::kLives, account.lives)
        .set(result::kCoins, account.coins)
        .set(result::kSpammed, account.spammed)
        .set(result::kPityLevel, account.pity_level)
        .set(result::kPityMoves, account.pity_moves);
}

}  // namespace

Form error_answer() {
    return message(wire::kError);
}

Api::Api(const std::string& database_path, Release latest)
    : database_(database_path), records_(database_), latest_(latest) {}

void Api::answer(std::span<Exchange* const> batch) {
    try {
        database_.transaction([&] {
            for (Exchange* exchange : batch)
                exchange->answer = answer(exchange->endpoint, exchange->request);
        });
    } catch (const DatabaseError& error) {
        spdlog::error("The database failed {} request(s): {}", batch.size(), error.what());
        for (Exchange* exchange : batch) {
            const bool needs_database = exchange->endpoint != Endpoint::retrieve_version;
            exchange->answer =
                needs_database ? error_answer() : answer(exchange->endpoint, exchange->request);
        }
    }
}

Form Api::answer(Endpoint endpoint, const Form& request) {
    if (request.text(field::kSystemCall) != wire::kCheckLogin) return error_answer();
    try {
        switch (endpoint) {
            case Endpoint::create_standard_user: return create_standard_user(request);
            case Endpoint::store_all_standard_user: return store_all_standard_user(request);
            case Endpoint::retrieve_fb_user: return retrieve_fb_user(request);
            case Endpoint::deactivate_old_fb: return deactivate_old_fb(request);
            case Endpoint::store_performance: return store_performance(request);
            case Endpoint::retrieve_version: return retrieve_version();
        }
    } catch (const BadField&) {
        // Not logged: anybody could fill the disk that way.
    }
    return error_answer();
}

Form Api::create_standard_user(const Form& request) {
    const Account fresh = read_account(request, field::kHoneyLives);
    if (const std::optional<Account> known = records_.find(fresh.who.zem_id)) {
        return progress_of(*known)
            .set(result::kIdName, known->who.id_name)
            .set(result::kFirstName, known->who.first_name)
            .set(result::kLastName, known->who.last_name);
    }
    records_.store(with_own_social_id(fresh));
    return message(wire::kSuccess);
}

Form Api::store_all_standard_user(const Form& request) {
    records_.store(with_own_social_id(read_account(request, field::kCoins)));
    return message(wire::kSuccess);
}

Account Api::with_own_social_id(Account account) {
    std::string& id_name = account.who.id_name;
    if (!is_active_social_id(id_name)) return account;
    // A device that a merge retired still sends the id until its next launch, also before the
    // merging device has stored it; taking it back would bring its coins to a second merge.
    const std::optional<Account> known = records_.find(account.who.zem_id);
    const std::string kept = known ? known->who.id_name : std::string(wire::kNoSocialId);
    if (kept == retired_form(id_name) || records_.is_held_by_another(id_name, account.who.zem_id))
        id_name = kept;
    return account;
}

Form Api::retrieve_fb_user(const Form& request) {
    const std::string id_name = social_id(request, field::kIdName);
    if (!is_active_social_id(id_name)) return error_answer();
    const std::optional<Account> holder = records_.find_by_social_id(id_name);
    return holder ? progress_of(*holder) : error_answer();
}

Form Api::deactivate_old_fb(const Form& request) {
    const std::string id_name = social_id(request, field::kIdName);
    // The retired id is formed here: one of the caller's choosing would let anybody hand another
    // player's account to a social id of their own.
    const std::string retired = retired_form(id_name);
    if (request.text(field::kIdName2) != retired) return error_answer();
    if (is_active_social_id(id_name)) records_.replace_social_id(id_name, retired);
    // Also when nobody held the id: the game repeats this request for as long as it hears "Error".
    return message(wire::kSuccess);
}

Form Api::store_performance(const Form& request) {
    records_.add(read_attempt(request));
    return message(wire::kSuccess);
}

Form Api::retrieve_version() const {
    // The game takes any text in the flag for a yes, even "0".
    return Form()
        .set(result::kMessage, latest_.version)
        .set(result::kCritical, latest_.critical ? "1" : "");
}

}  // namespace server
