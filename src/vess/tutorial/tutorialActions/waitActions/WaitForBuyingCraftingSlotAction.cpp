/*
 * Waits until the player buys a crafting slot or moves on in some other way, then ends the step
 * and shows a conversation. Four events on two buses, the tutorial's and the global one, lead to
 * the same handler. The handler ends the step first and opens the popup after that; closing the
 * popup calls endStep a second time. The reset drops the four subscriptions together.
 */
#include "vess/tutorial/tutorialActions/waitActions/WaitForBuyingCraftingSlotAction.h"

#include <memory>
#include <string>
#include <vector>

#include "r51core/managers/GlobalEventManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/ui/core/UIComponent.h"
#include "vess/crafts/inventory/ui/views/InventoryPopupViewShared.h"
#include "vess/events/CraftSwitchPageEvent.h"
#include "vess/events/TutorialEvent.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/ui/conversation/TutorialAnimatedPopupProxy.h"

namespace vess::tutorial::tutorialActions::waitActions {

void WaitForBuyingCraftingSlotAction::startStep() {
    // One handler is copied into the four listeners, as it makes no difference to the step which
    // event came. It holds a bare `this`, so the listeners must not outlive the action.
    auto moved = [this](platform::Event&) { onMovedOn(); };
    auto& tutorial = TutorialManager::instance();
    auto& global = r51core::managers::GlobalEventManager::instance();
    listeners_.emplace_back(
        tutorial.addEventListener(std::string(events::TutorialEvent::BUY_CRAFT_SLOT), moved));
    listeners_.emplace_back(
        tutorial.addEventListener(std::string(events::TutorialEvent::CRAFT_CLOSE_BUTTON_CLICKED), moved));
    listeners_.emplace_back(
        global.addEventListener(std::string(events::CraftSwitchPageEvent::CRAFT_SUBVIEW_ACTIVATED), moved));
    listeners_.emplace_back(global.addEventListener(
        std::string(crafts::inventory::ui::InventoryPopupViewShared::INVENTORY_POPUP_VIEW), moved));
}

void WaitForBuyingCraftingSlotAction::onMovedOn() {
    // The close callback below keeps this pointer, so the action still exists when the
    // conversation closes, long after its own step has ended.
    auto self = std::static_pointer_cast<WaitForBuyingCraftingSlotAction>(shared_from_this());
    // Copied before endStep, so the conversation gets the step's data whatever ending the step
    // does to the action.
    const datatypes::StepsVO step = _stepsVO;
    endStep();
    // Whatever step is current when the conversation closes is completed too. Shown independently:
    // the workshop page the player is on stays up under it.
    auto conversation = r51core::ui::UIComponent::create<ui::conversation::TutorialAnimatedPopupProxy>(
        nullptr, [self] { self->endStep(); }, true, std::vector<std::string>{}, step, false);
    r51core::popups::PopupManager::instance().displayIndependantPopup(conversation);
}

void WaitForBuyingCraftingSlotAction::onReset(platform::Event* event) {
    // Clearing the list lets go of all four subscriptions, so after a reset a later event, such as
    // the close button after a purchase, does not open another conversation.
    listeners_.clear();
    TutorialBaseAction::onReset(event);
}

} // namespace vess::tutorial::tutorialActions::waitActions
