#pragma once

#include <utility>

#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"
#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::tutorial::tutorialActions::transitionActions {

// "transition" onto the hub of the friend of the friends ladder's first tile: the visit starts
// through the friend-island manager, touch input stays off, and the step ends 1500 ms after the
// friend's island is shown. No tile with a friend, or a refused visit, ends the step at once.
class FriendDavaveTransitionAction : public TutorialBaseAction {
public:
    static constexpr double SETTLE_MS = 1500;

protected:
    friend class TutorialBaseAction;
    explicit FriendDavaveTransitionAction(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
    void onReset(platform::Event* event) override;

private:
    void onFriendViewLoaded();

    platform::ScopedListener listener_;
    platform::MainLoop::TaskId timer_ = 0;
    bool stageOff_ = false;
};

} // namespace vess::tutorial::tutorialActions::transitionActions
