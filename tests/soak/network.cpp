/*
 * Stands in for the game's HTTP port and hands its requests to the server's own code in this
 * process. post() settles a request's fate and the poll at which it falls due; poll() moves the
 * count on and completes what is due. The server sees a request when it is completed, not when it
 * is posted, so requests can overtake each other.
 */
#include "soak/network.h"

#include <algorithm>
#include <array>

#include "services/account/account_forms.h"

namespace zibbo::test {
namespace {

constexpr int kUsualPolls = 20;
/// Longer than any of the game's time-outs.
constexpr int kMostPolls = 1200;

constexpr std::array kWrongBodies{
    "",
    "<html><body><h1>502 Bad Gateway</h1></body></html>",
    "%&=%%zz&&=\xff\xfe",
    "result_message=Error",
    "result_message=Success",
    "result_message=existing",
    "result_message=500",
    "result_message=500&systemResult1=yes",
};
constexpr std::array kWrongNumbers{"0",   "-1",   "7",          "250",         "270",
                                   "NaN", "1e99", "2147483647", "-2147483648", "99999999999"};
constexpr std::array kWrongNames{"", "GOOGLE USER", "\xc3\x28 \xff", "\"},{\n"};

}  // namespace

void Network::post(const std::string& url, std::string form, Completion done) {
    // The four faults are equally likely: at a rate of 0.5 each befalls one request in eight.
    constexpr std::array kFaults{Fate::held_up, Fate::request_lost, Fate::answer_lost,
                                 Fate::nonsense};
    const Fate fate = random_.real() < fault_rate ? random_.pick(kFaults) : Fate::answered;
    tally_.count(fate == Fate::answered ? "network: requests answered" : "network: faults");
    const int delay = random_.between(1, fate == Fate::held_up ? kMostPolls : kUsualPolls);
    // The url must start with kAddress and lead to a known endpoint, or value() throws. Posted at
    // poll 100 with a delay of 20, a request falls due at 120.
    under_way_.push_back({wire::endpoint_at(url.substr(kAddress.size())).value(),
                          wire::Form::decode(form), std::move(done), fate, polls_ + delay});
}

// Any patience above zero moves on by the longest delay there is, so all that was under way before
// falls due.
void Network::poll(std::chrono::milliseconds patience) {
    // Whoever waits does so by the real clock, which must have no say in what happens.
    polls_ += patience.count() > 0 ? kMostPolls : 1;
    for (;;) {
        // Looks from the start each time, as a completion may post again and so invalidate
        // iterators. A new request is due at least one poll later, so the loop ends.
        const auto next = std::ranges::min_element(under_way_, {}, &Request::due);
        if (next == under_way_.end() || next->due > polls_) return;
        // Taken out of the list before done() runs, because done() may change the list.
        const Request request = std::move(*next);
        under_way_.erase(next);
        request.done(answer(request));
    }
}

Network::Answer Network::answer(const Request& request) {
    // A lost request and a nonsense answer both return before serve(), so the server's data stays
    // as it was; with a lost answer the server has acted and the game does not learn of it.
    if (request.fate == Fate::request_lost) return std::nullopt;
    if (request.fate == Fate::nonsense) return nonsense();
    const wire::Form honest = serve(request.endpoint, request.form);
    if (request.fate == Fate::answer_lost) return std::nullopt;
    return honest.encode();
}

std::string Network::nonsense() {
    using namespace wire::result;
    if (random_.one_in(2)) return random_.pick(kWrongBodies);
    // The other half is well formed and claims an existing account, so that the wrong values get
    // past a check of the message alone.
    wire::Form account = wire::Form().set(kMessage, wire::kExisting);
    for (const auto field :
         {kLevel, kDetourLevel, kLives, kCoins, kSpammed, kPityLevel, kPityMoves})
        account.set(field, random_.pick(kWrongNumbers));
    for (const auto field : {kIdName, kFirstName, kLastName})
        account.set(field, random_.pick(kWrongNames));
    return account.encode();
}

// store() and account_of() call this directly and so meet no delay, fault or count.
wire::Form Network::serve(wire::Endpoint endpoint, const wire::Form& form) {
    server::Exchange exchange{endpoint, form};
    exchange.request.set(wire::field::kSystemCall, wire::kCheckLogin);
    api_.answer(std::array{&exchange});
    return exchange.answer;
}

void Network::store(const PlayerState& player) {
    serve(wire::Endpoint::store_all_standard_user, store_request(player));
}

std::optional<Progress> Network::account_of(const PlayerState& player) {
    return existing_account(serve(wire::Endpoint::create_standard_user, create_request(player)));
}

}  // namespace zibbo::test
