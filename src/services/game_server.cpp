/*
 * Posts forms to the server and turns each reply back into a form, or into an empty Answer when no
 * body came. Both tell and store go out through ask: tell counts its requests in flight, and store
 * feeds a queue that is worked off by one request at a time. The loop in finish watches that count
 * and storing_ to know when nothing is left.
 */
#include "services/game_server.h"

#include <utility>

namespace zibbo {

GameServer::GameServer(const Scope& owner, engine::Http& http, std::string base_address)
    : scope_(owner), http_(http), base_address_(std::move(base_address)) {
    while (base_address_.ends_with('/')) base_address_.pop_back();
}

void GameServer::ask(wire::Endpoint endpoint, wire::Form request,
                     std::function<void(Answer)> done) {
    // Offline, done runs inside this call, so callers must have their own state in order before
    // they ask.
    if (base_address_.empty()) return done(std::nullopt);
    request.set(wire::field::kSystemCall, wire::kCheckLogin);
    http_.post(base_address_ + wire::path_of(endpoint), request.encode(),
               [done = std::move(done)](const std::optional<std::string>& body) {
                   done(body ? Answer(wire::Form::decode(*body)) : std::nullopt);
               });
}

void GameServer::tell(wire::Endpoint endpoint, wire::Form request) {
    ++telling_;
    ask(endpoint, std::move(request), scope_.guard([this](const Answer&) { --telling_; }));
}

void GameServer::store(wire::Form account) {
    waiting_stores_.push_back(std::move(account));
    // While a store is under way, its callback will fetch this one from the queue.
    if (!storing_) send_next_store();
}

void GameServer::send_next_store() {
    storing_ = !waiting_stores_.empty();
    if (!storing_) return;
    // Taken off the queue before ask, since the callback may run within it and would send the same
    // account again.
    wire::Form account = std::move(waiting_stores_.front());
    waiting_stores_.pop_front();
    ask(wire::Endpoint::store_all_standard_user, std::move(account),
        scope_.guard([this](const Answer& answer) {
            // Or a silent server would make the queue grow for as long as the game is played.
            if (!answer) skip_superseded_stores();
            send_next_store();
        }));
}

// Each store carries the whole state, so the newest says all that the others would.
void GameServer::skip_superseded_stores() {
    while (waiting_stores_.size() > 1) waiting_stores_.pop_front();
}

void GameServer::finish() {
    using RealClock = std::chrono::steady_clock;
    // With one store in flight and three waiting, the last of the three remains, so two answers
    // are awaited instead of four.
    skip_superseded_stores();
    const RealClock::time_point deadline = RealClock::now() + 1s;
    while (storing_ || telling_ > 0) {
        // Rounded down, so less than a whole millisecond counts as none and ends the wait.
        const auto left =
            std::chrono::floor<std::chrono::milliseconds>(deadline - RealClock::now());
        if (left <= 0ms) return;
        http_.poll(left);
    }
}

}  // namespace zibbo
