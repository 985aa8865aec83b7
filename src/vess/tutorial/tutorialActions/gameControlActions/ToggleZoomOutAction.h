#pragma once

#include <utility>

#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::tutorial::tutorialActions::gameControlActions {

// "zoom_out": "toggle" 1 keeps a pinch-out from taking a zoomed-in scene back to the full view;
// any other value (also none) lets it again.
class ToggleZoomOutAction : public TutorialBaseAction {
protected:
    friend class TutorialBaseAction;
    explicit ToggleZoomOutAction(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
};

} // namespace vess::tutorial::tutorialActions::gameControlActions
