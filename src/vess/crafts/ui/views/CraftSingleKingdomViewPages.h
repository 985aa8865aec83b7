#pragma once

#include <optional>
#include <string>

namespace vess::ui::popups {
class PopupSubview;
}

namespace vess::crafts::ui::views {

// The kingdom's recipe page as the game root wires it: its two page kinds in the view manager's
// registry ("craft_kingdom_items_view" and the tutorial's), and its answer to `craft page`.
class CraftSingleKingdomViewPages {
public:
    static constexpr const char* ANSWER_NAME = "kingdom";

    // Registering again replaces; unregistering brings the stand-in pages back.
    static void registerPages();
    static void unregisterPages();
    static void registerSubcommands();
    static void removeSubcommands();
    // "kingdom page: locations A -> B, characters C, upgrades U" for a kingdom page: A its location
    // tiles when first shown, B now; none for another page.
    [[nodiscard]] static std::optional<std::string> describe(const vess::ui::popups::PopupSubview& page);
};

} // namespace vess::crafts::ui::views
