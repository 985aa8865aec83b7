#pragma once

#include "vess/tutorial/tutorialActions/highlightActions/BaseWorldObjectHightlightAction.h"

namespace vess::tutorial::tutorialActions::highlightActions {

// "davave_social_select": the hub's social building; the tap opens its social meter page (the
// tutorial variant once it exists), then ends the step.
class DavaveSocialHighlightAction : public BaseWorldObjectHightlightAction {
protected:
    friend class TutorialBaseAction;
    using BaseWorldObjectHightlightAction::BaseWorldObjectHightlightAction;

    void setWorldObjectEntity() override;
    void onUIClicked() override;
};

} // namespace vess::tutorial::tutorialActions::highlightActions
