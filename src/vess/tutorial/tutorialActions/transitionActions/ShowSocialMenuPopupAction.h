#pragma once

#include <utility>

#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::tutorial::tutorialActions::transitionActions {

// "show_social_menu_popup": opens the message centre on its friends tab, keeps its page holder in
// the tutorial manager's `messageCenterPopup` for the steps after it, and ends at once.
class ShowSocialMenuPopupAction : public TutorialBaseAction {
protected:
    friend class TutorialBaseAction;
    explicit ShowSocialMenuPopupAction(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
};

} // namespace vess::tutorial::tutorialActions::transitionActions
