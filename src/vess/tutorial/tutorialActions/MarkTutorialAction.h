#pragma once

#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::tutorial::tutorialActions {

// A "mark_tutorial" step: saves the running tutorial as played in the middle of it (so a player who
// leaves later does not see it again), then ends at once.
class MarkTutorialAction : public TutorialBaseAction {
protected:
    friend class TutorialBaseAction;
    explicit MarkTutorialAction(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}

    void startStep() override;
};

} // namespace vess::tutorial::tutorialActions
