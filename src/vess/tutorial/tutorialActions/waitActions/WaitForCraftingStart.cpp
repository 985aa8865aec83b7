/*
 * Ends the step on the crafting-started event of the global event manager; the handler reads
 * nothing from the event, so any craft will do.
 */
#include "vess/tutorial/tutorialActions/waitActions/WaitForCraftingStart.h"

#include <string>

#include "r51core/managers/GlobalEventManager.h"
#include "vess/events/CraftingEvent.h"

namespace vess::tutorial::tutorialActions::waitActions {

void WaitForCraftingStart::startStep() {
    listener_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        std::string(events::CraftingEvent::CRAFTING_STARTED),
        [this](platform::Event& event) { onEvent(event); });
}

void WaitForCraftingStart::onEvent(platform::Event& /*event*/) {
    endStep();
}

void WaitForCraftingStart::onReset(platform::Event* event) {
    // Dropped on reset so that a craft started later cannot end this step again.
    listener_.reset();
    TutorialBaseAction::onReset(event);
}

} // namespace vess::tutorial::tutorialActions::waitActions
