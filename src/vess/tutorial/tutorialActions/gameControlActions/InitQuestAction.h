#pragma once

#include <utility>

#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::tutorial::tutorialActions::gameControlActions {

// "init_quests": the quest tables held back while the new-user flow is unfinished complete now.
class InitQuestAction : public TutorialBaseAction {
protected:
    friend class TutorialBaseAction;
    explicit InitQuestAction(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
};

} // namespace vess::tutorial::tutorialActions::gameControlActions
