#pragma once

#include <utility>

#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::tutorial::tutorialActions::gameControlActions {

// "deregister_overlay": the first building-info overlay of the first building of the type key
// "building_name" leaves its controller's overlays; no such building or overlay: nothing.
class DeregisterOverlayAction : public TutorialBaseAction {
protected:
    friend class TutorialBaseAction;
    explicit DeregisterOverlayAction(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
};

} // namespace vess::tutorial::tutorialActions::gameControlActions
