#include "services/check_for_update.h"

#include "app/game.h"
#include "app/ui/widgets.h"
#include "engine/display/stage.h"
#include "services/force_updater.h"
#include "wire/values.h"

namespace zibbo {

void CheckForUpdate::check_at_launch() {
    blocker_sprite_ = add_veil(game_.stage.root(), 0.75f, rgb(0xCCCCCC));
    force_updater_ = game_.stage.overlay().add<ForceUpdater>(game_.assets.boot);
    check_server_for_new_versions();
}

// The time-out and the answer both belong to the panel, so whichever ends the check ends the other.
void CheckForUpdate::check_server_for_new_versions() {
    force_updater_->timeline().wait(10s).to({.alpha = 0}, 0.5s).call([this] {
        remove_force_updater();
    });
    server_.ask(wire::Endpoint::retrieve_version, {},
                force_updater_->guard(
                    [this](const GameServer::Answer& answer) { process_version_result(answer); }));
}

void CheckForUpdate::process_version_result(const GameServer::Answer& answer) {
    const std::optional<int> latest_version =
        answer ? wire::parse_number(answer->text(wire::result::kMessage)) : std::nullopt;
    if (latest_version.value_or(0) <= kCurrentVersion) return remove_force_updater();

    // An answer in the time-out's last moments must not leave the only way on all but invisible.
    force_updater_->stop_tweens();
    force_updater_->alpha = 1;

    const Action update_now = [this] { click_update_now(); };
    const bool critical = !answer->text(wire::result::kCritical).empty();
    if (critical)
        force_updater_->demand_update(update_now);
    else
        force_updater_->offer_update(update_now, [this] { remove_force_updater(); });
}

void CheckForUpdate::click_update_now() {
    game_.runtime.open_url("market://details?" + wire::Form().set("id", package_id_).encode());
    game_.runtime.exit();
}

void CheckForUpdate::remove_force_updater() {
    blocker_sprite_->remove();
    force_updater_->remove();
    game_.switches.load_core_graphics();
}

}  // namespace zibbo
