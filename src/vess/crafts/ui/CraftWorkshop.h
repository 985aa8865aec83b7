#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vess/managers/cheats/IWorkshop.h"

namespace platform {
class DisplayObject;
}

namespace vess::crafts::ui {

// The workshop as the debug console's "showCraft" reaches it: the recipe look-up goes to the recipe
// service, the opener to `CraftViewManager`.
class CraftWorkshop final : public vess::managers::cheats::IWorkshop {
public:
    [[nodiscard]] std::shared_ptr<backend::VO::CraftingRecipeBaseVO>
    getCraftRecipeVOByTypeAndKey(const std::string& craftType, const std::string& craftKey) const override;
    // "upgrade_details_view" names its building by the craft type (its base key): the page gets the
    // building's base type as its data.
    void showCraftingPopup(const std::optional<std::string>& viewType, const std::string& craftType,
                           const std::shared_ptr<backend::VO::CraftingRecipeBaseVO>& recipe) override;
};

// The workshop header's parts: the supplies button, the inventory button and the slots sign, new
// for each header; every workshop page is a workshop page, the supplies request is the supplies
// page, and the inventory page is the inventory.
class CraftWorkshopHeader {
public:
    // A page's place among the workshop pages; a general supplies page is a workshop page too.
    struct PageKind {
        bool inventory = false;
        bool generalRecipes = false;
        bool workshop = false;
    };

    [[nodiscard]] static std::shared_ptr<platform::DisplayObject> makeSuppliesButton();
    [[nodiscard]] static std::shared_ptr<platform::DisplayObject> makeInventoryButton();
    [[nodiscard]] static std::shared_ptr<platform::DisplayObject> makeSlotsSign();
    [[nodiscard]] static PageKind pageKind(const platform::DisplayObject& page);
};

// `craft open [VIEW [TYPE [KEY]]]`: the workshop on that page (the kingdom page without words); KEY
// names the recipe of a details page. Answers "workshop: " and the request, or that it waits for
// the hub's data.
[[nodiscard]] std::string openWorkshopCommand(const std::vector<std::string>& args);

} // namespace vess::crafts::ui
