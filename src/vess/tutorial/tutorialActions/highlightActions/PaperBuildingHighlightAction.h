#pragma once

#include "vess/tutorial/tutorialActions/highlightActions/base/ShowFilterHighlightAction.h"

namespace vess::tutorial::tutorialActions::highlightActions {

// "paper_building_highlight_action": the details page's first ingredient tile glows and the step
// ends at once.
class PaperBuildingHighlightAction : public base::ShowFilterHighlightAction {
protected:
    friend class TutorialBaseAction;
    using base::ShowFilterHighlightAction::ShowFilterHighlightAction;

    void createFilter() override;
};

} // namespace vess::tutorial::tutorialActions::highlightActions
