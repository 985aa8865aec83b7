#pragma once

#include "vess/tutorial/tutorialActions/highlightActions/BaseWorldObjectHightlightAction.h"

namespace vess::tutorial::tutorialActions::highlightActions {

// "social_meter": the hub's social building; the tap ends the step, then opens the building's own
// tap view.
class SocialMeterHighlightAction : public BaseWorldObjectHightlightAction {
protected:
    friend class TutorialBaseAction;
    using BaseWorldObjectHightlightAction::BaseWorldObjectHightlightAction;

    void setWorldObjectEntity() override;
    void onUIClicked() override;
};

} // namespace vess::tutorial::tutorialActions::highlightActions
