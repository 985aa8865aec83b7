/*
 * Declares a tutorial step driven by one event: startStep() subscribes, onEvent() ends the step
 * and onReset() unsubscribes.
 */
#pragma once

#include <utility>

#include "platform/core/EventDispatcher.h"
#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::tutorial::tutorialActions::waitActions {

// "view_switch_event": ends at the world HUD's next view switch.
class WaitForViewSwitchEventAction : public TutorialBaseAction {
protected:
    friend class TutorialBaseAction;
    explicit WaitForViewSwitchEventAction(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
    void onReset(platform::Event* event) override;

private:
    void onEvent(platform::Event& event);

    // The callback captures a raw this, so the subscription is a member and goes no later than the
    // action.
    platform::ScopedListener listener_;
};

} // namespace vess::tutorial::tutorialActions::waitActions
