#pragma once

#include <utility>

#include "platform/core/EventDispatcher.h"
#include "vess/tutorial/tutorialActions/waitActions/WaitBaseAction.h"

namespace vess::tutorial::tutorialActions::waitActions {

// "craft": ends at the first collection of a crafting slot, with every staged popup killed first, so
// the next step starts on a clear screen.
class WaitForCraftingFinishAction : public WaitBaseAction {
protected:
    friend class TutorialBaseAction;
    explicit WaitForCraftingFinishAction(datatypes::StepsVO step) : WaitBaseAction(std::move(step)) {}
    void startStep() override;
    void onReset(platform::Event* event) override;

private:
    void onEvent(platform::Event& event);

    platform::ScopedListener listener_;
};

} // namespace vess::tutorial::tutorialActions::waitActions
