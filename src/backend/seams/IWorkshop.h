#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace backend::VO {
class CraftingRecipeBaseVO;
}

namespace backend::seams {

// The crafting workshop, as the debug shortcuts open it: its recipe table and its paged popup.
class IWorkshop {
public:
    virtual ~IWorkshop() = default;
    // The recipe of that craft type and key, or null.
    [[nodiscard]] virtual std::shared_ptr<VO::CraftingRecipeBaseVO>
    getCraftRecipeVOByTypeAndKey(const std::string& craftType, const std::string& craftKey) const = 0;
    // Opens the workshop popup on `viewType` (none: the workshop's default page) for the craft type,
    // with the recipe as the page's data (null: none).
    virtual void showCraftingPopup(const std::optional<std::string>& viewType, const std::string& craftType,
                                   const std::shared_ptr<VO::CraftingRecipeBaseVO>& recipe) = 0;
    // A quest's "Show me": the workshop on the recipe's details page when the recipe is not being
    // crafted, else the popup of the craft in progress. Until the workshop is built there is neither.
    virtual void showCraftingPopupOnQuestLink(const std::shared_ptr<VO::CraftingRecipeBaseVO>& recipe) {
        static_cast<void>(recipe);
    }
    // The hub's crafting building asks for these. Until the workshop is built there is no slot
    // page to open and no building to remember, which is why they have their bodies here.
    //
    // The popup of the player's crafting slots.
    virtual void showActiveCraftPopup() {}
    // Closes the craft slots popup when it is staged; until the workshop is built none ever is.
    virtual void closeCraftSlotsPopup() {}
    // The workshop popup is up (on screen or waiting in the queue); until the workshop is built it
    // never is.
    [[nodiscard]] virtual bool hasActivePopup() const { return false; }
    // Hides the workshop popup that is up; until the workshop is built there is none.
    virtual void hideCraftingPopup() {}
    // The building whose overlay shows the crafts (the hub's, or the friend's on a visit).
    virtual void registerCraftHouse(std::uint32_t structureId) { static_cast<void>(structureId); }
    // Opens the workshop popup on `viewType` for a kingdom (none: its default page). Until crafting is
    // built there is no popup to open.
    virtual void showCraftingPopupForIsland(const std::optional<std::string>& viewType,
                                            const std::optional<std::string>& islandKey) {
        static_cast<void>(viewType);
        static_cast<void>(islandKey);
    }
};

} // namespace backend::seams
