#pragma once

#include <span>
#include <string>

#include "server/records.h"
#include "server/sqlite.h"
#include "wire/form.h"
#include "wire/protocol.h"

namespace server {

/// The newest build of the game, as the version endpoint announces it.
struct Release {
    int version = 121;
    bool critical = false;
};

struct Exchange {
    wire::Endpoint endpoint;
    wire::Form request;
    wire::Form answer;
};

/// The answer that says nothing but "Error".
wire::Form error_answer();

/// What the six endpoints do, apart from HTTP. A request with a missing, non-numeric or oversized
/// field, or with a value that no game sends, is answered "Error" and changes nothing.
class Api {
public:
    /// Throws DatabaseError when the file cannot serve as the database.
    Api(const std::string& database_path, Release latest);

    /// Answers a batch in order and in one transaction, so that many players share one wait for
    /// the disk. On return every "Success" is durable; if the database fails, nothing has changed
    /// and every request that needed it is answered "Error".
    void answer(std::span<Exchange* const> batch);

private:
    wire::Form answer(wire::Endpoint endpoint, const wire::Form& request);

    wire::Form create_standard_user(const wire::Form& request);
    wire::Form store_all_standard_user(const wire::Form& request);
    wire::Form retrieve_fb_user(const wire::Form& request);
    wire::Form deactivate_old_fb(const wire::Form& request);
    wire::Form store_performance(const wire::Form& request);
    wire::Form retrieve_version() const;

    /// One account holds a social id at a time: a store that would give the account an id that
    /// another holds, or the id that a merge retired it from, leaves it the id it has, and a new
    /// account none.
    Account with_own_social_id(Account account);

    Database database_;
    Records records_;
    Release latest_;
};

}  // namespace server
