#pragma once

#include "vess/tutorial/tutorialActions/highlightActions/BaseSelectObjectHighlightAction.h"

namespace vess::tutorial::tutorialActions::highlightActions {

// "special_object_select": the special object of the running special-object scene, named first by
// its tile, which does not glow. A big screen first puts the scene back where it started.
class SpecialObjectSelectHighlightAction : public BaseSelectObjectHighlightAction {
protected:
    friend class TutorialBaseAction;
    using BaseSelectObjectHighlightAction::BaseSelectObjectHighlightAction;

    void chooseTarget() override;
    void setHiddenObject() override;
    void setHudTile() override;
};

} // namespace vess::tutorial::tutorialActions::highlightActions
