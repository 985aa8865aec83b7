#include "vess/tutorial/tutorialActions/waitActions/WaitForBuyingCraftingSlotAction.h"

#include <memory>
#include <string>

#include "platform/core/DebugOutput.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/crafts/inventory/ui/views/InventoryPopupViewShared.h"
#include "vess/events/CraftSwitchPageEvent.h"
#include "vess/events/TutorialEvent.h"
#include "vess/tutorial/TutorialManager.h"

namespace vess::tutorial::tutorialActions::waitActions {

namespace {

WaitForBuyingCraftingSlotAction::Conversation& conversation() {
    static WaitForBuyingCraftingSlotAction::Conversation maker;
    return maker;
}

} // namespace

void WaitForBuyingCraftingSlotAction::setConversation(Conversation maker) {
    conversation() = std::move(maker);
}

void WaitForBuyingCraftingSlotAction::startStep() {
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
    auto self = std::static_pointer_cast<WaitForBuyingCraftingSlotAction>(shared_from_this());
    const datatypes::StepsVO step = _stepsVO;
    endStep();
    // Whatever step is current when the conversation closes is completed too.
    auto onClose = [self] { self->endStep(); };
    if (const auto& maker = conversation()) {
        maker(step, onClose);
        return;
    }
    platform::trace("WaitForBuyingCraftingSlotAction: no tutorial conversation yet for \"" +
                    step.data("Dialogue") + "\"; it closes at once");
    onClose();
}

void WaitForBuyingCraftingSlotAction::onReset(platform::Event* event) {
    listeners_.clear();
    TutorialBaseAction::onReset(event);
}

} // namespace vess::tutorial::tutorialActions::waitActions
