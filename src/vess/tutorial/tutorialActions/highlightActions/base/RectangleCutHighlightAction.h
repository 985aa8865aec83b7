#pragma once

#include "platform/display/Rectangle.h"
#include "vess/tutorial/tutorialActions/highlightActions/base/HighlightBaseAction.h"

namespace vess::tutorial::tutorialActions::highlightActions::base {

// The highlights that show a rectangular cut over their target.
class RectangleCutHighlightAction : public HighlightBaseAction {
protected:
    friend class TutorialBaseAction;
    using HighlightBaseAction::HighlightBaseAction;

    virtual void postUISetupDone() {}
    // The rectangle overlay (design units) with this step's alpha and arrow, kept as the overlay.
    void showRectangle(const platform::Rectangle& rect);
};

} // namespace vess::tutorial::tutorialActions::highlightActions::base
