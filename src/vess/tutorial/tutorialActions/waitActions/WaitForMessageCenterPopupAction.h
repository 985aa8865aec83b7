#pragma once

#include <utility>

#include "platform/core/EventDispatcher.h"
#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::tutorial::tutorialActions::waitActions {

// "message_center_popup": ends once any full-screen page holder is staged, whatever it shows and
// even while it closes.
class WaitForMessageCenterPopupAction : public TutorialBaseAction {
protected:
    friend class TutorialBaseAction;
    explicit WaitForMessageCenterPopupAction(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
    void onReset(platform::Event* event) override;

private:
    void check();

    platform::ScopedListener listener_;
};

} // namespace vess::tutorial::tutorialActions::waitActions
