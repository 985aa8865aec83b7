/*
 * Builds the row that gives the tier-4 kingdoms manager a function for opening a quest's
 * description.
 */
#include "vess/wiring/T4Wiring.h"

#include "r51core/popups/PopupManager.h"
#include "vess/managers/T4KingdomManager.h"
#include "vess/t4/ui/popup/T4QuestDescriptionPopup.h"

namespace vess::wiring {

namespace {
using managers::T4KingdomManager;

void openDescription(const T4KingdomManager::UserMacroQuest& quest) {
    // Each call creates a new popup for the given quest; displayPopup's result is dropped, so
    // nothing is reported to the caller.
    auto popup = r51core::ui::UIComponent::create<t4::ui::popup::T4QuestDescriptionPopup>(quest);
    (void)r51core::popups::PopupManager::instance().displayPopup(popup);
}
} // namespace

Wires t4Wires() {
    return {
        {"the tier-4 description popup handed to the tier-4 kingdoms",
         {handIn(onInstance<&T4KingdomManager::setDescriptionOpener>, &openDescription)}},
    };
}

} // namespace vess::wiring
