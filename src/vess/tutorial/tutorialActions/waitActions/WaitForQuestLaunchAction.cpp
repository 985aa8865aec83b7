/*
 * Turns the stage off and waits for quest launches from the tutorial manager. The first launch
 * turns the stage back on whatever quest it names, while the end of the step needs the right key,
 * so the two can come from different events. stageOff_ records whether this action still owes the
 * enableStage() call.
 */
#include "vess/tutorial/tutorialActions/waitActions/WaitForQuestLaunchAction.h"

#include <string>

#include "r51core/utils/MiscUtils.h"
#include "vess/events/TutorialEvent.h"
#include "vess/tutorial/TutorialManager.h"

namespace vess::tutorial::tutorialActions::waitActions {

void WaitForQuestLaunchAction::startStep() {
    r51core::utils::MiscUtils::disableStage();
    stageOff_ = true;
    listener_ =
        TutorialManager::instance().addEventListener(std::string(events::TutorialEvent::NEW_QUEST_LAUNCHED),
                                                     [this](platform::Event& e) { onLaunched(e); });
}

void WaitForQuestLaunchAction::onLaunched(platform::Event& event) {
    if (stageOff_) {
        // Cleared before endStep() can be reached, so the reset that follows does not enable the
        // stage a second time.
        stageOff_ = false;
        r51core::utils::MiscUtils::enableStage();
    }
    const auto* launched = dynamic_cast<const events::TutorialEvent*>(&event);
    // The key is tested before it is read, and a launch without one is passed over. If
    // "macroQuest" is "b" and the launches are "a" then "b", input returns at "a" and the step
    // ends at "b".
    if (launched && launched->tutorialKey && *launched->tutorialKey == _stepsVO.data("macroQuest")) {
        endStep();
    }
}

void WaitForQuestLaunchAction::onReset(platform::Event* event) {
    listener_.reset();
    // The switch is not counted: turned on only while this wait is the one that turned it off.
    if (stageOff_) {
        stageOff_ = false;
        r51core::utils::MiscUtils::enableStage();
    }
    TutorialBaseAction::onReset(event);
}

} // namespace vess::tutorial::tutorialActions::waitActions
