#pragma once

#include <utility>

#include "platform/core/EventDispatcher.h"
#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"
#include "vess/tutorial/ui/TutorialInputSwitch.h"

namespace vess::tutorial::tutorialActions::transitionActions {

// "transition" to the player's structure "Entity_name": the map zooms onto it (switching to its
// island first from the world map), its click UI opens when "click" is 1, and its selection effect
// shows. Touch input and gestures stay off until the zoom has ended. A structure the player does
// not have, or one on another island than the active one, ends the step at once without a move.
class TutorialStructureTransition : public TutorialBaseAction {
protected:
    friend class TutorialBaseAction;
    explicit TutorialStructureTransition(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
    void onReset(platform::Event* event) override;

private:
    platform::ScopedListener listener_;
    bool stageOff_ = false;
    // Counted, so an overlay released under the zoom cannot turn gestures on mid-move.
    ui::TutorialInputSwitch::Hold gestures_{ui::TutorialInputSwitch::Kind::gestures};
};

} // namespace vess::tutorial::tutorialActions::transitionActions
