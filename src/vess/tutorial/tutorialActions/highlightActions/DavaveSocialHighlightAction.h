#pragma once

#include "vess/tutorial/tutorialActions/highlightActions/BaseWorldObjectHightlightAction.h"

namespace vess::tutorial::tutorialActions::highlightActions {

// "davave_social_select": the hub's social building; the tap opens the tutorial's social meter
// page, then ends the step.
class DavaveSocialHighlightAction : public BaseWorldObjectHightlightAction {
protected:
    friend class TutorialBaseAction;
    using BaseWorldObjectHightlightAction::BaseWorldObjectHightlightAction;

    void setWorldObjectEntity() override;
    void onUIClicked() override;
};

} // namespace vess::tutorial::tutorialActions::highlightActions
