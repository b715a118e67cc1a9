#pragma once

#include "app/assets/slots.h"
#include "app/basics.h"
#include "engine/display/image.h"

namespace zibbo {

/// The panel of the version check. It opens saying that it checks, without buttons, and needs
/// nothing but the boot group.
class ForceUpdater : public Image {
public:
    ForceUpdater(Stage& stage, const BootSlots& boot);

    void offer_update(Action update_now, Action maybe_later);
    void demand_update(Action update_now);

private:
    const BootSlots& boot_;
    Text& updater_text_;
};

}  // namespace zibbo
