/*
 * Runs the full game with a server and a social account in its settings, and scripts the answers
 * to its requests through the fake device. That brings up the update panels, the account check,
 * the login prompt and the rewarded video.
 */
#include "full_game/full_game.h"
#include "screenshots/scenes.h"

namespace zibbo::test {
namespace {

const Settings kOnline = {
    .services = {.server = "https://zibbo.test"}, .social_id = "42", .social_name = "Ka"};

void shoot_update_panels(Studio& studio) {
    const std::pair<std::string, FakeHttp::Answer> panels[] = {
        {"checking", std::nullopt},
        {"optional", "result_message=130"},
        {"critical", "result_message=130&systemResult1=1"},
    };
    for (const auto& [name, answer] : panels) {
        // The run ends with each round, before the next call replaces the device it refers to.
        FakeDevice& device = studio.new_device();
        FullGame run(device, kOnline);
        // Here nullopt means the request stays open, which keeps the panel checking;
        // shoot_services passes it on as the answer itself.
        if (answer) device.http.answer(answer);
        studio.shoot(run.player, "update_" + name);
    }
}

void shoot_video(Studio& studio, FullGame& run) {
    run.game.services.rewarded_video_prompt();
    studio.shoot(run.player, "video_offer");
    run.player.tap("btn_claim");
    // Shows the video 1.1s, 2.2s, 3.3s and 4.4s after the claim, and the reward follows at 5.4s.
    for (int moment = 1; moment <= 4; ++moment) {
        run.player.wait(1.1s);
        studio.shoot(run.player, "video_" + std::to_string(moment));
    }
    run.player.wait(1s);
    studio.shoot(run.player, "video_reward");
}

}  // namespace

void shoot_services(Studio& studio) {
    shoot_update_panels(studio);

    FakeDevice& device = studio.new_device();
    FullGame run(device, kOnline);
    device.http.answer(std::nullopt);
    run.player.wait(4s);
    studio.shoot(run.player, "account_check");
    device.http.answer(std::nullopt);

    run.game.top_bar.show();
    run.player.tap("btn_facebook");
    run.player.wait(1s);
    studio.shoot(run.player, "login_prompt");
    run.player.tap("x");

    shoot_video(studio, run);
}

}  // namespace zibbo::test
