#pragma once

#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"
#include "vess/tutorial/ui/TutorialInputSwitch.h"

namespace vess::tutorial::tutorialActions::highlightActions {

// A "hightlight_island" step: the popups go, the island named by "name" shows its selection
// effect on the world map (when there is one), and the step ends at once. The GPU stage takes no
// touches for the step's life, which its end closes again.
class HighlightIslandAction : public TutorialBaseAction {
protected:
    friend class TutorialBaseAction;
    using TutorialBaseAction::TutorialBaseAction;

    void startStep() override;
    void onReset(platform::Event* event) override;

private:
    ui::TutorialInputSwitch::Hold gpuTouch_{ui::TutorialInputSwitch::Kind::gpuTouch};
};

} // namespace vess::tutorial::tutorialActions::highlightActions
