#pragma once

#include "vess/tutorial/tutorialActions/highlightActions/base/ShowFilterHighlightAction.h"

namespace vess::tutorial::tutorialActions::highlightActions {

// "world_button": the HUD's world button glows and the step ends at once, whatever its kind; the
// glow stays through later steps until the player taps the button, whose own tap then runs.
class WorldButtonHighlightAction : public base::ShowFilterHighlightAction {
protected:
    friend class TutorialBaseAction;
    using base::ShowFilterHighlightAction::ShowFilterHighlightAction;

    void startStep() override;
};

} // namespace vess::tutorial::tutorialActions::highlightActions
