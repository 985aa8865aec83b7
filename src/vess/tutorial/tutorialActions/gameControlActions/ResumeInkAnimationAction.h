#pragma once

#include <utility>

#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::tutorial::tutorialActions::gameControlActions {

// "resume_ink_animation": the scene's ink pot slides back out and its ink-drop moment ends.
class ResumeInkAnimationAction : public TutorialBaseAction {
protected:
    friend class TutorialBaseAction;
    explicit ResumeInkAnimationAction(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
};

} // namespace vess::tutorial::tutorialActions::gameControlActions
