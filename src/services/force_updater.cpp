/*
 * Shows the state of the version check on a panel that starts with a message and gets its buttons
 * later. Either offer_update or demand_update replaces the text and hands the caller's actions to
 * the new buttons, so the choice of what a tap does stays outside. Neither takes old buttons away,
 * so one call to one of them is what a panel is built for.
 */
#include "services/force_updater.h"

#include "app/ui/widgets.h"

namespace zibbo {
namespace {

constexpr Vec2 kTextBox{740, 200};
constexpr Vec2 kTextCentre{500, 265};
constexpr Vec2 kButtonRow{500, 480};
constexpr Vec2 kButtonSpread{210, 0};

}  // namespace

ForceUpdater::ForceUpdater(Stage& stage, const BootSlots& boot)
    : Image(stage, boot.update_panel),
      boot_(boot),
      updater_text_(add<Text>(boot.font3, kTextBox, "Checking for new versions...")) {
    updater_text_.centre_pivot().position = kTextCentre;
    centre_pivot().position = kStageCentre;
}

void ForceUpdater::offer_update(Action update_now, Action maybe_later) {
    updater_text_.set_text("An update is available.");
    // The row's centre less the spread is (290, 480), and plus the spread (710, 480).
    add_button(*this, {.up = boot_.btn_update_now}, kButtonRow - kButtonSpread)
        .on_tap(std::move(update_now));
    add_button(*this, {.up = boot_.btn_maybe_later}, kButtonRow + kButtonSpread)
        .on_tap(std::move(maybe_later));
}

void ForceUpdater::demand_update(Action update_now) {
    updater_text_.set_text(
        "An important update is available.  Please download it to continue.  Thanks!");
    add_button(*this, {.up = boot_.btn_update_now}, kButtonRow).on_tap(std::move(update_now));
}

}  // namespace zibbo
