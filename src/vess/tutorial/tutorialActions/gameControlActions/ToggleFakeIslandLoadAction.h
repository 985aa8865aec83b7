#pragma once

#include <utility>

#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::tutorial::tutorialActions::gameControlActions {

// "load_fake_island": "toggle" 1 switches the world map to its fake islands (the islands it places
// from now on are flat thumbnails, and look-ups answer with them) and makes the ink moment ready;
// any other value, or none, switches them off.
class ToggleFakeIslandLoadAction : public TutorialBaseAction {
protected:
    friend class TutorialBaseAction;
    explicit ToggleFakeIslandLoadAction(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
};

} // namespace vess::tutorial::tutorialActions::gameControlActions
