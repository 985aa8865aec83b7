#pragma once

#include "vess/tutorial/tutorialActions/highlightActions/BaseWorldObjectHightlightAction.h"

namespace vess::tutorial::tutorialActions::highlightActions {

// "quenna_character_highlight": the first kingdom's character building, glowing under an almost
// clear overlay (1.5 times half its larger side, 10 px right); the tap closes the popups and, with
// "toggle" 0, opens the character's tutorial page in the workshop.
class QuennaCharacterHighlightAction : public BaseWorldObjectHightlightAction {
protected:
    friend class TutorialBaseAction;
    using BaseWorldObjectHightlightAction::BaseWorldObjectHightlightAction;

    void setWorldObjectEntity() override;
    void createCircleCutSprite() override;
    void onUIClicked() override;

private:
    void removeGlow();
};

} // namespace vess::tutorial::tutorialActions::highlightActions
