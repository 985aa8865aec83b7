#pragma once

#include <memory>
#include <utility>

#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::tutorial::tutorialActions::animationActions {

class HandGesturesPlayer;

// "show_movieclip": the hand clip "AssetName" ("handZoom" or "handSwipe") in the running scene until
// the player makes its gesture. Meanwhile the scene offers no hint and is in tutorial mode; the end
// releases the idle-hint timer and takes tutorial mode off. A name without a clip ends the step at
// once.
class TutorialClipPlayerAction : public TutorialBaseAction {
protected:
    friend class TutorialBaseAction;
    explicit TutorialClipPlayerAction(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
    void endStep(platform::Event* event = nullptr) override;
    void onReset(platform::Event* event) override;

private:
    static void releaseIdleTimer();

    std::shared_ptr<HandGesturesPlayer> player_;
    bool locked_ = false;
};

} // namespace vess::tutorial::tutorialActions::animationActions
