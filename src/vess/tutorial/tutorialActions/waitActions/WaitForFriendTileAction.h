#pragma once

#include <utility>

#include "platform/core/EventDispatcher.h"
#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"
#include "vess/tutorial/tutorialActions/waitActions/UIBlockerHold.h"

namespace vess::tutorial::tutorialActions::waitActions {

// "friend_tile": the UI blocked until the ladder's tile of the default friend is drawn with all its
// art; a tile already ready ends the step at once.
class WaitForFriendTileAction : public TutorialBaseAction {
protected:
    friend class TutorialBaseAction;
    explicit WaitForFriendTileAction(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
    void onReset(platform::Event* event) override;

private:
    platform::ScopedListener listener_;
    UIBlockerHold blocker_;
};

} // namespace vess::tutorial::tutorialActions::waitActions
