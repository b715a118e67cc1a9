#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "app/basics.h"
#include "engine/ports/http.h"
#include "wire/form.h"
#include "wire/protocol.h"

namespace zibbo {

/// The game's end of the line to its server. Nothing here waits for the network, except `finish`,
/// and nothing is sent twice. Time-outs are the callers' business.
class GameServer {
public:
    /// Nothing when no answer could be had.
    using Answer = std::optional<wire::Form>;

    /// With an empty base address the game is offline, and every request fails on the spot.
    GameServer(const Scope& owner, engine::Http& http, std::string base_address);

    /// `done` is called once, perhaps before this returns; wrap it with `Scope::guard`.
    void ask(wire::Endpoint endpoint, wire::Form request, std::function<void(Answer)> done);
    /// For a request whose answer is of no interest.
    void tell(wire::Endpoint endpoint, wire::Form request);
    /// Stores leave one at a time, so that an older state can never overtake a newer one.
    void store(wire::Form account);

    /// Gives what has been told or stored up to a second to leave. For exit and the like.
    void finish();

private:
    void send_next_store();
    void skip_superseded_stores();

    ChildScope scope_;
    engine::Http& http_;
    std::string base_address_;
    std::deque<wire::Form> waiting_stores_;
    bool storing_ = false;
    int telling_ = 0;
};

}  // namespace zibbo
