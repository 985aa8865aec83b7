#pragma once

#include <utility>

#include "platform/core/Event.h"
#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::tutorial::tutorialActions::waitActions {

// "find_object": ends at the tutorial scene's next find ("object_found" on the tutorial's bus),
// whichever object it was.
class FindObjectAction : public TutorialBaseAction {
protected:
    friend class TutorialBaseAction;
    explicit FindObjectAction(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
    void onReset(platform::Event* event) override;

private:
    void onObjectFound(platform::Event& event);
};

} // namespace vess::tutorial::tutorialActions::waitActions
