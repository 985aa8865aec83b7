/*
 * Connects the kingdom recipe pages to the view manager and to the page command, with a matching
 * removal for each registration.
 */
#include "vess/crafts/ui/views/CraftSingleKingdomViewPages.h"

#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "vess/crafts/ui/CraftPageCommand.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/crafts/ui/CraftViewTypeEnum.h"
#include "vess/crafts/ui/views/CraftSingleKingdomView.h"
#include "vess/crafts/ui/views/CraftSingleKingdomViewTutorial.h"
#include "vess/ui/base/tilesheet/TileSheet.h"

namespace vess::crafts::ui::views {

void CraftSingleKingdomViewPages::registerPages() {
    auto& views = CraftViewManager::instance();
    views.registerPage(CraftViewTypeEnum::CRAFT_KINGDOM_ITEMS_VIEW,
                       CraftViewManager::SubviewClass::of<CraftSingleKingdomView>());
    // Made afresh for each tutorial request, with the kingdom.
    views.registerTutorialPage(
        CraftViewTypeEnum::CRAFT_KINGDOM_ITEMS_VIEW_TUTORIAL,
        [](const std::string& type, const vess::ui::popups::history::PageData&) -> CraftViewManager::SubviewPtr {
            // The request's type is the kingdom key the page is built with; the page data is not
            // used.
            return r51core::assets::WaitingForAssetsSprite::create<CraftSingleKingdomViewTutorial>(type);
        });
}

void CraftSingleKingdomViewPages::unregisterPages() {
    auto& views = CraftViewManager::instance();
    // An empty class here and a null factory below take the place of the two registered entries.
    views.registerPage(CraftViewTypeEnum::CRAFT_KINGDOM_ITEMS_VIEW, {});
    views.registerTutorialPage(CraftViewTypeEnum::CRAFT_KINGDOM_ITEMS_VIEW_TUTORIAL, nullptr);
}

void CraftSingleKingdomViewPages::registerSubcommands() {
    CraftPageCommand::addAnswer(ANSWER_NAME, &CraftSingleKingdomViewPages::describe);
    CraftPageCommand::registerSubcommand();
}

void CraftSingleKingdomViewPages::removeSubcommands() {
    CraftPageCommand::removeAnswer(ANSWER_NAME);
    CraftPageCommand::removeSubcommand();
}

// The cast is to the shared base, so a page of any class derived from it gets an answer. Five
// location tiles at first and four now, no characters and three upgrades read "locations 5 -> 4,
// characters 0, upgrades 3". A missing sheet, or a page not yet refreshed, counts as 0.
std::optional<std::string> CraftSingleKingdomViewPages::describe(const vess::ui::popups::PopupSubview& page) {
    const auto* kingdom = dynamic_cast<const CraftSingleKingdomViewShared*>(&page);
    if (kingdom == nullptr) {
        return std::nullopt;
    }
    auto count = [](const std::shared_ptr<vess::ui::TileSheet>& sheet) {
        return std::to_string(sheet ? sheet->numItems() : 0);
    };
    return "kingdom page: locations " + std::to_string(kingdom->firstLocationCount().value_or(0)) + " -> " +
           count(kingdom->locationTileSheet()) + ", characters " + count(kingdom->characterTileSheet()) +
           ", upgrades " + count(kingdom->upgradeTileSheet());
}

} // namespace vess::crafts::ui::views
