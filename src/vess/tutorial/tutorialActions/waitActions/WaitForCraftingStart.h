#pragma once

#include <utility>

#include "platform/core/EventDispatcher.h"
#include "vess/tutorial/tutorialActions/waitActions/WaitBaseAction.h"

namespace vess::tutorial::tutorialActions::waitActions {

// "crafting_start": ends when the server has accepted the start of a craft.
class WaitForCraftingStart : public WaitBaseAction {
protected:
    friend class TutorialBaseAction;
    explicit WaitForCraftingStart(datatypes::StepsVO step) : WaitBaseAction(std::move(step)) {}
    void startStep() override;
    void onReset(platform::Event* event) override;

private:
    void onEvent(platform::Event& event);

    platform::ScopedListener listener_;
};

} // namespace vess::tutorial::tutorialActions::waitActions
