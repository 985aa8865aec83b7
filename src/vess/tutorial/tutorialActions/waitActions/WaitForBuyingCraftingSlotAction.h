#pragma once

#include <utility>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "vess/tutorial/tutorialActions/waitActions/WaitBaseAction.h"

namespace vess::tutorial::tutorialActions::waitActions {

// "crafting_slot": ends when the player buys a crafting slot or moves on without buying (another
// workshop page, the inventory page, the workshop closed), then shows the step's "Dialogue" as a
// tutorial conversation whose close completes a second step: such a tutorial advances by two.
class WaitForBuyingCraftingSlotAction : public WaitBaseAction {
protected:
    friend class TutorialBaseAction;
    explicit WaitForBuyingCraftingSlotAction(datatypes::StepsVO step) : WaitBaseAction(std::move(step)) {}
    void startStep() override;
    void onReset(platform::Event* event) override;

private:
    void onMovedOn();

    std::vector<platform::ScopedListener> listeners_;
};

} // namespace vess::tutorial::tutorialActions::waitActions
