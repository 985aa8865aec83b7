#pragma once

#include "vess/tutorial/tutorialActions/highlightActions/BaseWorldObjectHightlightAction.h"

namespace vess::tutorial::tutorialActions::highlightActions {

// "cottage_select": the first kingdom's cottage; the tap is the building's own tap reaction.
class QelCottageHighlightAction : public BaseWorldObjectHightlightAction {
protected:
    friend class TutorialBaseAction;
    using BaseWorldObjectHightlightAction::BaseWorldObjectHightlightAction;

    void setWorldObjectEntity() override;
    void onUIClicked() override;
    void endStep(platform::Event* event = nullptr) override;
};

} // namespace vess::tutorial::tutorialActions::highlightActions
