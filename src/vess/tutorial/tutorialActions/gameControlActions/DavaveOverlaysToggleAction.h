#pragma once

#include <utility>

#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::tutorial::tutorialActions::gameControlActions {

// "davave_overlays": every hub building overlay shown ("visible" 1) or hidden.
class DavaveOverlaysToggleAction : public TutorialBaseAction {
protected:
    friend class TutorialBaseAction;
    explicit DavaveOverlaysToggleAction(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
};

} // namespace vess::tutorial::tutorialActions::gameControlActions
