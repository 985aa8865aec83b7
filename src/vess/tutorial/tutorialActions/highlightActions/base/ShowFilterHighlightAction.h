#pragma once

#include "vess/tutorial/tutorialActions/highlightActions/base/HighlightBaseAction.h"

namespace vess::tutorial::tutorialActions::highlightActions::base {

// The highlights that put the tutorial glow on a widget instead of an overlay, and end at once.
class ShowFilterHighlightAction : public HighlightBaseAction {
protected:
    friend class TutorialBaseAction;
    using HighlightBaseAction::HighlightBaseAction;
};

} // namespace vess::tutorial::tutorialActions::highlightActions::base
