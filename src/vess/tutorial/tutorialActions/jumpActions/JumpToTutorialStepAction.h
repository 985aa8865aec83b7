#pragma once

#include <string>

#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::tutorial::tutorialActions::jumpActions {

// A "check_state_and_jump_steps" step: tests the game's state and either lets the tutorial go on
// with the next step or moves it forward to a later labelled step, passing over the ones between.
// It always ends within its start; a subclass only decides whether and where to jump.
class JumpToTutorialStepAction : public TutorialBaseAction {
public:
    // The label to move to; empty: no jump.
    std::string jumpToLabel;

protected:
    friend class TutorialBaseAction;
    explicit JumpToTutorialStepAction(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}

    void startStep() override;
    // Sets `jumpToLabel` when the jump is due; the base never jumps.
    virtual void setLabelToJump() {}
};

} // namespace vess::tutorial::tutorialActions::jumpActions
