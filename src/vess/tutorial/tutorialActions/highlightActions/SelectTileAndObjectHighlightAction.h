#pragma once

#include "vess/tutorial/tutorialActions/highlightActions/BaseSelectObjectHighlightAction.h"

namespace vess::tutorial::tutorialActions::highlightActions {

// "select_tile_and_object": the first listed object, its tile glowing. In the first "std" scene's
// tutorial the tap is a line of that tutorial's funnel.
class SelectTileAndObjectHighlightAction : public BaseSelectObjectHighlightAction {
protected:
    friend class TutorialBaseAction;
    using BaseSelectObjectHighlightAction::BaseSelectObjectHighlightAction;

    void setHiddenObject() override;
    void setHudTile() override;
    void createCircleCutSprite() override;
    void onUIClicked() override;
};

} // namespace vess::tutorial::tutorialActions::highlightActions
