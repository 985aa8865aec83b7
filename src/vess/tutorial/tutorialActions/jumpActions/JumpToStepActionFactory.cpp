/*
 * Compares the step's item text with the one known name and, on a match, creates the action, which
 * also starts it.
 */
#include "vess/tutorial/tutorialActions/jumpActions/JumpToStepActionFactory.h"

#include <string>

#include "vess/tutorial/datatypes/TutorialXMLTagsEnum.h"
#include "vess/tutorial/tutorialActions/jumpActions/QuennaBasketTutorialJumpAction.h"

namespace vess::tutorial::tutorialActions::jumpActions {

std::shared_ptr<JumpToTutorialStepAction>
JumpToStepActionFactory::generateJumpAction(const datatypes::StepsVO& stepVO) {
    if (stepVO.data(std::string(datatypes::TutorialXMLTagsEnum::ITEM)) == QUENNA_BASKET) {
        return TutorialBaseAction::create<QuennaBasketTutorialJumpAction>(stepVO);
    }
    // No action was created that could end this step, so the caller has to handle null.
    return nullptr;
}

} // namespace vess::tutorial::tutorialActions::jumpActions
