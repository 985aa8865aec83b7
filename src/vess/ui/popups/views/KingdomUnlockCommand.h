#pragma once

#include <string>

namespace vess::ui::popups {

// The debug consoles' `kingdom_unlock`: what the player reads on the kingdom unlock popup on screen,
// "kingdom unlock: "TITLE" / "INFORMATION"; buttons LABEL[ COST], ..." with each button the player
// sees, in the order start-now, craft, speed-craft, unlock-now, or "kingdom unlock: none" while no
// such popup is on screen.
class KingdomUnlockCommand {
public:
    static constexpr const char* NAME = "kingdom_unlock";

    static void registerCommand();
    [[nodiscard]] static std::string describe();
};

} // namespace vess::ui::popups
