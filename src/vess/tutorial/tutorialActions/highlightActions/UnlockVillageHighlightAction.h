#pragma once

#include "vess/tutorial/tutorialActions/highlightActions/BaseWorldObjectHightlightAction.h"

namespace vess::tutorial::tutorialActions::highlightActions {

// "unlock_village": the first kingdom's village; the tap opens its unlock popup and the step
// stays open, the overlay gone, until that popup leaves its layer.
class UnlockVillageHighlightAction : public BaseWorldObjectHightlightAction {
protected:
    friend class TutorialBaseAction;
    using BaseWorldObjectHightlightAction::BaseWorldObjectHightlightAction;

    void setWorldObjectEntity() override;
    void onUIClicked() override;
    void endStep(platform::Event* event = nullptr) override;
};

} // namespace vess::tutorial::tutorialActions::highlightActions
