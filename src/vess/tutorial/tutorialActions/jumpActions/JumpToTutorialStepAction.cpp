#include "vess/tutorial/tutorialActions/jumpActions/JumpToTutorialStepAction.h"

#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/viz/VIZManager.h"

namespace vess::tutorial::tutorialActions::jumpActions {

void JumpToTutorialStepAction::startStep() {
    setLabelToJump();
    if (!jumpToLabel.empty()) {
        try {
            TutorialManager::instance().jumpToStep(jumpToLabel);
        } catch (const platform::Error& e) {
            // A label no later step carries is a fault of the definition file. Left uncaught it
            // would hold the tutorial on this step for good; the tutorial goes on with the next
            // step instead, and whatever the test already opened stays up.
            const std::string message = "tutorial \"" + TutorialManager::instance().getKey() + "\" step " +
                                        std::to_string(_stepsVO.step_no) + ": " + e.message() + " (\"" +
                                        jumpToLabel + "\"); no jump";
            platform::trace("JumpToTutorialStepAction: " + message);
            viz::VIZManager::instance().logError(1, &e, message);
        }
    }
    // A -1 end: with the jump made it starts the labelled step, else the next one.
    endStep();
}

} // namespace vess::tutorial::tutorialActions::jumpActions
