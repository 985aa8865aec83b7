/*
 * Listens for the tiles-loaded event and, each time it comes, looks up the page shown by the
 * active popup to decide whether the step is over. The event only says when to look: its contents
 * are not read, and startStep() makes no check of its own.
 */
#include "vess/tutorial/tutorialActions/waitActions/WaitForCraftingTileAction.h"

#include <string>

#include "r51core/managers/GlobalEventManager.h"
#include "vess/crafts/ui/views/CraftSingleKingdomView.h"
#include "vess/events/CraftingEvent.h"
#include "vess/tutorial/tutorialActions/waitActions/FullScreenPage.h"
#include "vess/ui/popups/FullScreenPopupPageHolder.h"
#include "vess/ui/popups/managers/PopupManagerBV.h"
#include "vess/ui/popups/views/base/PopupSubview.h"

namespace vess::tutorial::tutorialActions::waitActions {

void WaitForCraftingTileAction::startStep() {
    listener_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        std::string(events::CraftingEvent::CRAFTING_TILES_LOADED),
        [this](platform::Event& event) { onEvent(event); });
}

void WaitForCraftingTileAction::onEvent(platform::Event& /*event*/) {
    const auto& workshop = vess::ui::popups::PopupManagerBV::instance().activePopup();
    const auto page = FullScreenPage::pageOf(workshop);
    // The cast gives null for a missing page as well as for one of another class, so both return
    // with the listener still in place.
    if (!std::dynamic_pointer_cast<crafts::ui::views::CraftSingleKingdomView>(page)) {
        return;
    }
    endStep();
}

void WaitForCraftingTileAction::onReset(platform::Event* event) {
    listener_.reset();
    TutorialBaseAction::onReset(event);
}

} // namespace vess::tutorial::tutorialActions::waitActions
