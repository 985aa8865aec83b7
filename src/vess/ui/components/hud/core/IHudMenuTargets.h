#pragma once

#include "platform/display/Point.h"

namespace vess::ui::components::hud {

// What the top bar asks of the HUD menu: where rewards that no counter shows fly to.
class IHudMenuTargets {
public:
    virtual ~IHudMenuTargets() = default;
    // The craft button's origin in stage coordinates.
    [[nodiscard]] virtual platform::Point craftButtonCoordinates() const = 0;
};

} // namespace vess::ui::components::hud
