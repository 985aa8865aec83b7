#pragma once

#include <string>

namespace vess::ui::stage3DEffects {

// The debug consoles' `kingdom_hud`: what the player sees of the world HUD once a kingdom's show is
// over, "kingdom hud: shown|hidden (top bar yes|no, quests yes|no, input on|off), context menu
// open (N tiles)|closed". The HUD counts as shown only with its top bar and quest column on screen
// and input reaching it (no input blocker up).
class KingdomHudCommand {
public:
    static constexpr const char* KINGDOM_HUD = "kingdom_hud";

    static void registerCommand();
    [[nodiscard]] static std::string kingdomHud();
};

} // namespace vess::ui::stage3DEffects
