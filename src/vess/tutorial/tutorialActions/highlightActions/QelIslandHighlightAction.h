#pragma once

#include "vess/tutorial/tutorialActions/highlightActions/BaseWorldObjectHightlightAction.h"

namespace vess::tutorial::tutorialActions::highlightActions {

// "qel_select": the first kingdom's island on the world map, circled unscaled (1.1 times half its
// larger side); a circle that cannot be drawn counts as tapped at once.
class QelIslandHighlightAction : public BaseWorldObjectHightlightAction {
protected:
    friend class TutorialBaseAction;
    using BaseWorldObjectHightlightAction::BaseWorldObjectHightlightAction;

    void setWorldObjectEntity() override;
    void createCircleCutSprite() override;
};

} // namespace vess::tutorial::tutorialActions::highlightActions
