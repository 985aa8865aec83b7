#pragma once

#include <utility>

#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::tutorial::tutorialActions::transitionActions {

// "first_tab_select": the first drawn tile of the message centre's gifts tab glows and is selected,
// then the step ends. The message centre is the one an earlier step kept (`messageCenterPopup`); no
// such page, no gifts tab shown yet or no tile drawn ends the step at once, logged.
class FirstTabSelectAction : public TutorialBaseAction {
protected:
    friend class TutorialBaseAction;
    explicit FirstTabSelectAction(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
};

} // namespace vess::tutorial::tutorialActions::transitionActions
