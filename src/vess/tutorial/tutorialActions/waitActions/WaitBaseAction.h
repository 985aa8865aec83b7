#pragma once

#include <utility>

#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::tutorial::tutorialActions::waitActions {

// The base some waits share; it adds nothing to a step action, and nothing tells its waits apart
// from those made on `TutorialBaseAction` directly.
class WaitBaseAction : public TutorialBaseAction {
protected:
    explicit WaitBaseAction(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
};

} // namespace vess::tutorial::tutorialActions::waitActions
