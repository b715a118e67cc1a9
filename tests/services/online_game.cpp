/*
 * Builds the game and its real services on a fake device, so that a test can play the server, the
 * video provider and the login provider by hand. Construction starts the services and leaves their
 * first request unanswered; reach_account_check and start_offline then carry start-up on by
 * failing requests. The results are read back from the request log and from the loading overlay.
 */
#include "services/online_game.h"

#include "engine/text/text.h"

namespace zibbo::test {

// services is declared before game, so it is given a reference to a game that is not yet
// constructed. The call to start therefore has to stay in the body, where both exist.
OnlineGame::OnlineGame(FakeDevice& device, Platform platform)
    : http_(device.http),
      services(stage_.root(), game, device.http, {video, login, rating_},
               {.server = "https://zibbo.test/", .package = "org.zibbo&co"}),
      game(stage_, device.ports(), baked_assets(), platform, *this, services),
      player(*this, device) {
    http_.requests.clear();
    http_.waiting.clear();
    services.start();
}

void OnlineGame::reach_account_check() {
    http_.answer(std::nullopt);
    player.wait_until([this] { return !http_.waiting.empty(); });
}

void OnlineGame::start_offline() {
    // Failing one request can bring on the next, so this repeats until none is left waiting.
    reach_account_check();
    while (!http_.waiting.empty()) http_.answer(std::nullopt);
    player.wait(1s);
    // Tests count requests and starts from here, without those of start-up.
    http_.requests.clear();
    starts = 0;
}

std::vector<wire::Form> OnlineGame::sent(wire::Endpoint endpoint) const {
    std::vector<wire::Form> forms;
    for (const FakeHttp::Request& request : http_.requests)
        if (request.url == "https://zibbo.test" + wire::path_of(endpoint))
            forms.push_back(wire::Form::decode(request.form));
    return forms;
}

std::string OnlineGame::message() const {
    for (const auto& child : game.loading.children())
        if (const auto* field = dynamic_cast<const Text*>(child.get())) return field->text();
    return {};
}

wire::Form existing(const Progress& account) {
    return wire::Form()
        .set("result_message", "existing")
        .set("systemResult1", account.level)
        .set("systemResult1a", account.detour_level)
        .set("systemResult2", account.lives)
        .set("systemResult3", account.coins)
        .set("systemResult6", account.spammed)
        .set("systemResult7", account.pity_level)
        .set("systemResult8", account.pity_moves)
        .set("systemResult9", account.id_name)
        .set("systemResult10", account.first_name)
        .set("systemResult11", account.last_name);
}

}  // namespace zibbo::test
