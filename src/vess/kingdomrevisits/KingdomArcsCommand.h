#pragma once

#include <string>

namespace vess::kingdomrevisits {

// The debug consoles' `arcs`: where the player's kingdom arcs stand, "arcs: t4 unlocked|locked,
// scene unlocked|locked, revisit collected|open, characters N" (a tier-4 island unlocked, a revisit
// or tier-4 scene unlocked, a revisit character collected, and how many character buildings stand).
class KingdomArcsCommand {
public:
    static constexpr const char* ARCS = "arcs";

    static void registerCommand();
    [[nodiscard]] static std::string arcs();
};

} // namespace vess::kingdomrevisits
