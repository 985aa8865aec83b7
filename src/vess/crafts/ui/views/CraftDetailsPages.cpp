/*
 * Connects the workshop's details pages to the view manager's registry and adds a console command
 * that opens one. Ordinary pages are registered as subview classes, while the tutorial's pages are
 * registered as maker functions that build the page with its recipe. The console path looks the
 * recipe up in the craft manager, packs it into a page record and asks the view manager for the
 * crafting popup. Registration and removal must name the same page kinds, or an entry would
 * outlive its removal.
 */
#include "vess/crafts/ui/views/CraftDetailsPages.h"

#include "vess/crafts/managers/CraftCommand.h"
#include "vess/crafts/managers/CraftManager.h"
#include "vess/crafts/ui/CraftPageRecord.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/crafts/ui/CraftViewTypeEnum.h"
#include "vess/crafts/ui/views/CraftCharacterDetailsViewTutorial.h"
#include "vess/crafts/ui/views/CraftDetailsView.h"
#include "vess/crafts/ui/views/CraftDetailsViewTutorial.h"
#include "vess/crafts/ui/views/CraftedEverythingDetailsView.h"
#include "vess/crafts/ui/views/UpgradeDetailsView.h"

namespace vess::crafts::ui::views {

namespace {
using SubviewClass = CraftViewManager::SubviewClass;
using SubviewPtr = CraftViewManager::SubviewPtr;

// The tutorial's pages are made with their type and recipe, then given the same request as data.
template <class Page> CraftViewManager::TutorialPageMaker tutorialPage() {
    // The maker captures nothing, so the registry can keep it for as long as it likes. Data that
    // carries no craft record still yields a page, made with a null recipe.
    return [](const std::string& type, const vess::ui::popups::history::PageData& data) -> SubviewPtr {
        auto record = data.as<CraftPageRecord>();
        return r51core::assets::WaitingForAssetsSprite::create<Page>(type, record ? record->recipe : nullptr);
    };
}
} // namespace

void CraftDetailsPages::registerPages() {
    auto& views = CraftViewManager::instance();
    views.registerPage(CraftViewTypeEnum::CRAFT_DETAILS_PAGE_VIEW, SubviewClass::of<CraftDetailsView>());
    views.registerPage(CraftViewTypeEnum::UPGRADE_DETAILS_PAGE_VIEW, SubviewClass::of<UpgradeDetailsView>());
    views.registerPage(CraftViewTypeEnum::CRAFT_COMPLETED_EVERYTHING_PAGE_VIEW,
                       SubviewClass::of<CraftedEverythingDetailsView>());
    views.registerTutorialPage(CraftViewTypeEnum::CRAFT_DETAILS_PAGE_VIEW_TUTORIAL,
                               tutorialPage<CraftDetailsViewTutorial>());
    views.registerTutorialPage(CraftViewTypeEnum::CRAFT_CHARACTER_DETAILS_PAGE_VIEW_TUTORIAL,
                               tutorialPage<CraftCharacterDetailsViewTutorial>());
}

// Must mirror registerPages: an empty subview class clears an ordinary entry and a null maker
// clears a tutorial one.
void CraftDetailsPages::unregisterPages() {
    auto& views = CraftViewManager::instance();
    for (const char* type :
         {CraftViewTypeEnum::CRAFT_DETAILS_PAGE_VIEW, CraftViewTypeEnum::UPGRADE_DETAILS_PAGE_VIEW,
          CraftViewTypeEnum::CRAFT_COMPLETED_EVERYTHING_PAGE_VIEW}) {
        views.registerPage(type, {});
    }
    views.registerTutorialPage(CraftViewTypeEnum::CRAFT_DETAILS_PAGE_VIEW_TUTORIAL, nullptr);
    views.registerTutorialPage(CraftViewTypeEnum::CRAFT_CHARACTER_DETAILS_PAGE_VIEW_TUTORIAL, nullptr);
}

void CraftDetailsPages::registerSubcommands() {
    managers::CraftCommand::addSubcommand(NAME, &CraftDetailsPages::details, "KEY");
}

void CraftDetailsPages::removeSubcommands() {
    managers::CraftCommand::removeSubcommand(NAME);
}

// Checks run from cheapest to last: the argument count, then the recipe, then the popup. No
// argument, two arguments or one empty argument all give the usage text, and an unknown key
// returns before a popup is requested.
std::string CraftDetailsPages::details(const std::vector<std::string>& args) {
    if (args.size() != 1 || args[0].empty()) {
        return USAGE;
    }
    const std::string& key = args[0];
    auto& recipes = managers::CraftManager::instance();
    const auto recipe = recipes.getCraftRecipeVOByKey(key);
    if (!recipe) {
        return "details: no recipe " + key;
    }
    // The craft type is looked up from the same key, since the page needs both type and recipe. A
    // null shell is reported as waiting, not as an error.
    const auto shell = CraftViewManager::instance().showCraftingPopup(
        std::string(CraftViewTypeEnum::CRAFT_DETAILS_PAGE_VIEW), recipes.getCraftTypeByCraftRecipeKey(key),
        CraftPageRecord::of(recipe));
    return shell ? "details: " + key : "details: " + key + " waits for the hub's data";
}

} // namespace vess::crafts::ui::views
