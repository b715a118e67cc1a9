#pragma once

#include <vector>

#include "app/player/player_state.h"
#include "engine/core/random.h"
#include "engine/ports/http.h"
#include "process/scratch_folder.h"
#include "server/api.h"
#include "soak/tally.h"

namespace zibbo::test {

/// The real server's logic and database, without HTTP, behind a line as bad as one likes. Time is
/// counted in polls, so that one seed gives one course of events.
class Network final : public engine::Http {
public:
    static constexpr std::string_view kAddress = "https://zibbo.test";

    Network(std::uint64_t seed, Tally& tally) : random_(seed), tally_(tally) {}

    /// The share of requests that are lost either way, held up, or answered with nonsense.
    float fault_rate = 0;

    void post(const std::string& url, std::string form, Completion done) override;
    void poll(std::chrono::milliseconds patience) override;
    /// The game has gone, and with it all that it had under way.
    void hang_up() { under_way_.clear(); }

    /// These two go to the server behind the game's back.
    void store(const PlayerState& player);
    std::optional<Progress> account_of(const PlayerState& player);

private:
    using Answer = std::optional<std::string>;
    enum class Fate { answered, held_up, request_lost, answer_lost, nonsense };

    struct Request {
        wire::Endpoint endpoint;
        wire::Form form;
        Completion done;
        Fate fate;
        long long due;
    };

    wire::Form serve(wire::Endpoint endpoint, const wire::Form& form);
    Answer answer(const Request& request);
    std::string nonsense();

    engine::Random random_;
    Tally& tally_;
    process::ScratchFolder folder_;
    server::Api api_{folder_.file("zibbo.db"), {}};
    std::vector<Request> under_way_;
    long long polls_ = 0;
};

}  // namespace zibbo::test
