#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/seams/IWorkshop.h"
#include "backend/seams/IWorkshopHeader.h"

namespace vess::crafts::ui {

// The workshop as the layers below it reach it (the HUD's craft button, the unlock popups, the
// quest links, the scene loop's popups, the cheats): every opener goes to `CraftViewManager`, the
// recipe look-up and the crafting building to the recipe service.
class CraftWorkshop final : public backend::seams::IWorkshop {
public:
    [[nodiscard]] std::shared_ptr<backend::VO::CraftingRecipeBaseVO>
    getCraftRecipeVOByTypeAndKey(const std::string& craftType, const std::string& craftKey) const override;
    // "upgrade_details_view" names its building by the craft type (its base key): the page gets the
    // building's base type as its data.
    void showCraftingPopup(const std::optional<std::string>& viewType, const std::string& craftType,
                           const std::shared_ptr<backend::VO::CraftingRecipeBaseVO>& recipe) override;
    void
    showCraftingPopupOnQuestLink(const std::shared_ptr<backend::VO::CraftingRecipeBaseVO>& recipe) override;
    void showActiveCraftPopup() override;
    void closeCraftSlotsPopup() override;
    [[nodiscard]] bool hasActivePopup() const override;
    void hideCraftingPopup() override;
    void registerCraftHouse(std::uint32_t structureId) override;
    // The kingdom is the page's craft type.
    void showCraftingPopupForIsland(const std::optional<std::string>& viewType,
                                    const std::optional<std::string>& islandKey) override;
};

// The workshop header's parts: the supplies button, the inventory button and the slots sign, new
// for each header; every workshop page is a workshop page, the supplies request is the supplies
// page, and the inventory page is the inventory.
class CraftWorkshopHeader final : public backend::seams::IWorkshopHeader {
public:
    [[nodiscard]] std::shared_ptr<platform::DisplayObject> makeSuppliesButton() override;
    [[nodiscard]] std::shared_ptr<platform::DisplayObject> makeInventoryButton() override;
    [[nodiscard]] std::shared_ptr<platform::DisplayObject> makeSlotsSign() override;
    [[nodiscard]] PageKind pageKind(const platform::DisplayObject& page) const override;
};

// `craft open [VIEW [TYPE [KEY]]]`: the workshop on that page (the kingdom page without words); KEY
// names the recipe of a details page. Answers "workshop: " and the request, or that it waits for
// the hub's data.
[[nodiscard]] std::string openWorkshopCommand(const std::vector<std::string>& args);

} // namespace vess::crafts::ui
