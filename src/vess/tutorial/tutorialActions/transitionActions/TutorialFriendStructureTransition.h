#pragma once

#include <utility>

#include "platform/core/EventDispatcher.h"
#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::tutorial::tutorialActions::transitionActions {

// "transition" to the structure "Entity_name" of the friend's hub island shown: zoom, click UI
// when "click" is 1, selection effect, with touch input off until the zoom has ended. A structure
// the friend's map does not have ends the step at once ("structure entity is null").
class TutorialFriendStructureTransition : public TutorialBaseAction {
protected:
    friend class TutorialBaseAction;
    explicit TutorialFriendStructureTransition(datatypes::StepsVO step)
        : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
    void onReset(platform::Event* event) override;

private:
    platform::ScopedListener listener_;
    bool stageOff_ = false;
};

} // namespace vess::tutorial::tutorialActions::transitionActions
