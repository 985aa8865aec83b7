#pragma once

#include <utility>

#include "platform/core/EventDispatcher.h"
#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::tutorial::tutorialActions::waitActions {

// "quest": all input off until the HUD's quest column lists its first macro quest; the step ends
// when it lists the one named by "macroQuest". A reset turns input back on if it is still off.
class WaitForQuestLaunchAction : public TutorialBaseAction {
protected:
    friend class TutorialBaseAction;
    explicit WaitForQuestLaunchAction(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
    void onReset(platform::Event* event) override;

private:
    void onLaunched(platform::Event& event);

    platform::ScopedListener listener_;
    bool stageOff_ = false;
};

} // namespace vess::tutorial::tutorialActions::waitActions
