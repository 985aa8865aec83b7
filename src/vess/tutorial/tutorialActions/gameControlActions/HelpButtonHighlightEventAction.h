#pragma once

#include <utility>

#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::tutorial::tutorialActions::gameControlActions {

// "help_button_highlight_event": the tutorial's social meter page highlights its help button.
class HelpButtonHighlightEventAction : public TutorialBaseAction {
protected:
    friend class TutorialBaseAction;
    explicit HelpButtonHighlightEventAction(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
};

} // namespace vess::tutorial::tutorialActions::gameControlActions
