/*
 * Finds the ingredient tiles a recipe step talks about and puts the tutorial filter on them. The
 * constructor takes the tiles from the workshop's active sub-view; init() later lets the base set
 * itself up and calls highlightItem(), which tests each tile's material with tileMatches(). The
 * tiles are gathered once, so a page opened afterwards is not looked at.
 */
#include "vess/tutorial/ui/conversation/animated/CraftingRecipeConversationPopupTutorial.h"

#include <string>
#include <typeinfo>
#include <utility>

#include "backend/VO/MaterialTypeVO.h"
#include "platform/core/ClassRegistry.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/crafts/ui/tiles/detailsview/CraftRequirementTile.h"
#include "vess/crafts/ui/views/DetailsViewBase.h"
#include "vess/ui/consts/UIFilters.h"
#include "vess/ui/popups/views/base/PopupSubview.h"
#include "vess/viz/VIZManager.h"

namespace vess::tutorial::ui::conversation::animated {

namespace {

void trace(const std::string& line) {
    viz::VIZManager::instance().Trace({line});
}

// typeid on the reference gives the page's run-time type. The part after the last "::" is kept:
// "a::b::Page" becomes "Page", and a name without "::" comes back whole.
std::string shortClassName(const vess::ui::popups::PopupSubview& page) {
    std::string name = platform::demangle(typeid(page).name());
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

} // namespace

CraftingRecipeConversationPopupTutorial::CraftingRecipeConversationPopupTutorial(
    const std::shared_ptr<vess::ui::popups::VessPopup>& parentPopup, datatypes::StepsVO stepsVO,
    std::function<void()> onCloseCallback)
    : TutorialAnimatedConversationPopup(parentPopup, nullptr, std::move(onCloseCallback), true, {},
                                        std::move(stepsVO), true) {
    tutorialView_ = crafts::ui::CraftViewManager::instance().activeSubView();
    if (!tutorialView_) {
        trace("tutorialView is null");
        return;
    }
    trace("tutorial view is of type --> " + shortClassName(*tutorialView_));
    // For a page of another kind the cast gives null and tiles_ stays empty, which the trace below
    // reports.
    if (const auto details = std::dynamic_pointer_cast<crafts::ui::views::DetailsViewBase>(tutorialView_)) {
        tiles_ = details->tiles();
    }
    if (tiles_.empty()) {
        trace("Failed to get the tiles from the tutorial view");
    }
}

bool CraftingRecipeConversationPopupTutorial::tileMatches(const std::string& value,
                                                          const backend::VO::MaterialTypeVO* material) {
    // Tested before the null check, so that "all_objects" also takes in a tile that has no
    // material yet.
    if (value == "all_objects") {
        return true;
    }
    if (material == nullptr) {
        return false;
    }
    if (value == "paper") {
        return material->inventory_category == "tools";
    }
    if (value == "ink") {
        return material->inventory_category == "ink";
    }
    if (value == "social_ink") {
        return material->key == "ink_request1";
    }
    if (value == "dyecut") {
        return material->inventory_subcategory == "dyecut";
    }
    if (value == "objects") {
        return material->item_type == "craft" && material->inventory_category == "other";
    }
    // A value outside the names above matches no tile.
    return false;
}

void CraftingRecipeConversationPopupTutorial::init() {
    TutorialAnimatedConversationPopup::init();
    highlightItem();
}

void CraftingRecipeConversationPopupTutorial::highlightItem() {
    const std::string value = _stepsVO.data(HIGHLIGHT_CRAFTING_ITEM);
    for (const auto& tile : tiles_) {
        if (tile && tileMatches(value, tile->material().get())) {
            tile->setFilters({vess::ui::UIFilters::TUTORIAL_FILTER()});
        }
    }
}

} // namespace vess::tutorial::ui::conversation::animated
