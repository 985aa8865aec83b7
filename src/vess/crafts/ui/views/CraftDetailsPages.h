#pragma once

#include <string>
#include <vector>

namespace vess::crafts::ui::views {

// The workshop's details pages as the game root wires them: their page kinds in the view manager's
// registry (the recipe, upgrade and crafted-everything pages and the tutorial's two recipe pages),
// and the console's `craft details KEY`, which opens a recipe's page as a tap on its preview tile
// in the browsing pages would.
class CraftDetailsPages {
public:
    static constexpr const char* NAME = "details";
    static constexpr const char* USAGE = "details: craft details KEY";

    // Registering again replaces; a soft restart keeps the registrations. Unregistering brings the
    // stand-in pages back.
    static void registerPages();
    static void unregisterPages();
    static void registerSubcommands();
    static void removeSubcommands();
    // "details: KEY" once the page is up, "details: KEY waits for the hub's data" while the workshop
    // waits, "details: no recipe KEY" for a key no table holds.
    [[nodiscard]] static std::string details(const std::vector<std::string>& args);
};

} // namespace vess::crafts::ui::views
