/*
 * Opens the crafting workshop on a requested page and supplies the parts of its header. The popup
 * method and the text command both turn a recipe or a building into page data through pageDataFor,
 * then hand view, type and data to CraftViewManager. The command also checks its words first and
 * answers with a line of text. The header functions keep no state: the make functions create a new
 * component per call, and pageKind sorts a page by its runtime type.
 */
#include "vess/crafts/ui/CraftWorkshop.h"

#include "backend/VO/CraftingRecipeBaseVO.h"
#include "backend/VO/StructureBaseTypeVO.h"
#include "vess/crafts/inventory/ui/components/InventoryButton.h"
#include "vess/crafts/inventory/ui/views/InventoryPopupViewShared.h"
#include "vess/crafts/managers/CraftManager.h"
#include "vess/crafts/ui/CraftBaseView.h"
#include "vess/crafts/ui/CraftPageRecord.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/crafts/ui/CraftViewTypeEnum.h"
#include "vess/crafts/ui/components/CraftSlotsSign.h"
#include "vess/crafts/ui/components/CraftSuppliesButton.h"
#include "vess/managers/structures/StructureStaticDataManager.h"
#include "vess/ui/popups/views/base/PopupViewData.h"

namespace vess::crafts::ui {

namespace {
// Picks the page's data: a recipe wins whatever the view is, then the building named by craftType
// for the upgrade details view. Any other request gets empty page data.
vess::ui::popups::history::PageData pageDataFor(const std::string& viewType, const std::string& craftType,
                              const std::shared_ptr<backend::VO::CraftingRecipeBaseVO>& recipe) {
    if (recipe) {
        return CraftPageRecord::of(recipe);
    }
    if (viewType == CraftViewTypeEnum::UPGRADE_DETAILS_PAGE_VIEW && !craftType.empty()) {
        return CraftPageRecord::of(
            vess::managers::structures::StructureStaticDataManager::instance().getStructureBaseTypeByKey(
                craftType));
    }
    return {};
}
} // namespace

std::shared_ptr<backend::VO::CraftingRecipeBaseVO>
CraftWorkshop::getCraftRecipeVOByTypeAndKey(const std::string& craftType, const std::string& craftKey) const {
    return managers::CraftManager::instance().getCraftRecipeVOByTypeAndKey(craftType, craftKey);
}

// A missing view type still reaches the manager as nullopt; only the choice of page data works
// with a substitute, which never selects the upgrade branch.
void CraftWorkshop::showCraftingPopup(const std::optional<std::string>& viewType,
                                      const std::string& craftType,
                                      const std::shared_ptr<backend::VO::CraftingRecipeBaseVO>& recipe) {
    (void)CraftViewManager::instance().showCraftingPopup(
        viewType, craftType, pageDataFor(viewType.value_or(""), craftType, recipe));
}

std::shared_ptr<platform::DisplayObject> CraftWorkshopHeader::makeSuppliesButton() {
    return r51core::assets::WaitingForAssetsSprite::create<components::CraftSuppliesButton>();
}

std::shared_ptr<platform::DisplayObject> CraftWorkshopHeader::makeInventoryButton() {
    return r51core::assets::WaitingForAssetsSprite::create<inventory::ui::InventoryButton>();
}

std::shared_ptr<platform::DisplayObject> CraftWorkshopHeader::makeSlotsSign() {
    return r51core::assets::WaitingForAssetsSprite::create<components::CraftSlotsSign>();
}

// Sorts by runtime type first and by the page's request second. A page of neither known type keeps
// all three flags false.
CraftWorkshopHeader::PageKind CraftWorkshopHeader::pageKind(const platform::DisplayObject& page) {
    PageKind kind;
    // An inventory page returns here with only its own flag set, so inventory and workshop are
    // never both true.
    if (dynamic_cast<const inventory::ui::InventoryPopupViewShared*>(&page) != nullptr) {
        kind.inventory = true;
        return kind;
    }
    const auto* view = dynamic_cast<const CraftBaseView*>(&page);
    if (view == nullptr) {
        return kind;
    }
    kind.workshop = true;
    // Page data of another type, or none, leaves generalRecipes false while the page still counts
    // as a workshop page.
    if (auto request = view->data().as<vess::ui::popups::PopupViewData>()) {
        kind.generalRecipes = request->viewType == CraftViewTypeEnum::CRAFT_GENERAL_ITEMS_VIEW;
    }
    return kind;
}

// The words are read by position, and missing ones become defaults. For example,
// "details_page_view", a type and a key look up that recipe, while a details view without a key
// opens with no recipe.
std::string openWorkshopCommand(const std::vector<std::string>& args) {
    const std::string viewType =
        args.size() > 0 ? args[0] : std::string(CraftViewTypeEnum::CRAFT_KINGDOM_PAGE_VIEW);
    const std::string craftType = args.size() > 1 ? args[1] : std::string();
    const std::string key = args.size() > 2 ? args[2] : std::string();
    // Checked before any look-up, so an unknown view is answered without touching the recipe
    // service or the manager.
    if (!CraftViewTypeEnum::hasPage(viewType)) {
        return "workshop: no page for " + viewType;
    }
    std::shared_ptr<backend::VO::CraftingRecipeBaseVO> recipe;
    // The upgrade view takes its building from craftType, so a key given with it is not looked up
    // and appears only in the answer.
    if (!key.empty() && viewType != CraftViewTypeEnum::UPGRADE_DETAILS_PAGE_VIEW) {
        recipe = managers::CraftManager::instance().getCraftRecipeVOByTypeAndKey(craftType, key);
        if (!recipe) {
            return "workshop: no recipe " + craftType + " " + key;
        }
    }
    auto& manager = CraftViewManager::instance();
    const auto shell =
        manager.showCraftingPopup(viewType, craftType, pageDataFor(viewType, craftType, recipe));
    std::string request = viewType;
    // Empty words are left out, so the answer has no doubled or trailing spaces.
    for (const auto* part : {&craftType, &key}) {
        if (!part->empty()) {
            request += " " + *part;
        }
    }
    // A null shell means that no popup was opened by this call.
    return shell ? "workshop: " + request : "workshop: " + request + " waits for the hub's data";
}

} // namespace vess::crafts::ui
