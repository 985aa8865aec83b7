#pragma once

#include <utility>

#include "platform/core/EventDispatcher.h"
#include "vess/tutorial/tutorialActions/waitActions/WaitBaseAction.h"

namespace vess::tutorial::tutorialActions::waitActions {

// "form_paper": ends when a flying reward of the item the step names as its sub-type (always
// "form_paper") has finished its first leg; rewards of other items pass.
class WaitForDooberToStartAction : public WaitBaseAction {
protected:
    friend class TutorialBaseAction;
    explicit WaitForDooberToStartAction(datatypes::StepsVO step) : WaitBaseAction(std::move(step)) {}
    void startStep() override;
    void onReset(platform::Event* event) override;

private:
    void onEvent(platform::Event& event);

    platform::ScopedListener listener_;
};

} // namespace vess::tutorial::tutorialActions::waitActions
