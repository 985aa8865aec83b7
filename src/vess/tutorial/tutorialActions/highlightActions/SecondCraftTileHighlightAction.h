#pragma once

#include "vess/tutorial/tutorialActions/highlightActions/base/ShowFilterHighlightAction.h"

namespace vess::tutorial::tutorialActions::highlightActions {

// "second_tile_highlight_action": the slots popup's tile of slot 1 glows, locked or idle as it may
// be, and the step ends at once.
class SecondCraftTileHighlightAction : public base::ShowFilterHighlightAction {
public:
    static constexpr int SLOT_ID = 1;

protected:
    friend class TutorialBaseAction;
    using base::ShowFilterHighlightAction::ShowFilterHighlightAction;

    void createFilter() override;
};

} // namespace vess::tutorial::tutorialActions::highlightActions
