#pragma once

#include "vess/tutorial/tutorialActions/jumpActions/JumpToTutorialStepAction.h"

namespace vess::tutorial::tutorialActions::jumpActions {

// The basket recipe's crafting tutorial, for a player who already has a craft going: the workshop
// opens on the recipe's tutorial details page and the tutorial moves to the step labelled by the
// step's "stepLabel". With every slot idle it goes on with the next step.
class QuennaBasketTutorialJumpAction : public JumpToTutorialStepAction {
public:
    static constexpr const char* RECIPE_KEY = "qel_1_quenna_basket_recipe";

protected:
    friend class TutorialBaseAction;
    explicit QuennaBasketTutorialJumpAction(datatypes::StepsVO step)
        : JumpToTutorialStepAction(std::move(step)) {}

    void setLabelToJump() override;
};

} // namespace vess::tutorial::tutorialActions::jumpActions
