#pragma once

#include <memory>
#include <utility>

#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::worldengine::effects {
class InkMomentAnimation;
}

namespace vess::tutorial::tutorialActions::animationActions {

// "shake_crona_animation": with input off, the ink moment plays at the bottom centre of the screen
// and the island "name" (its fake one in fake-island mode) loses its fully-upgraded look; the step
// ends once the moment has played, with input back on.
class ShakeAnimationOnIslandAction : public TutorialBaseAction {
protected:
    friend class TutorialBaseAction;
    explicit ShakeAnimationOnIslandAction(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
    void onReset(platform::Event* event) override;

private:
    void animationReady();
    void played();

    std::shared_ptr<worldengine::effects::InkMomentAnimation> animation_;
    bool over_ = false;
};

} // namespace vess::tutorial::tutorialActions::animationActions
