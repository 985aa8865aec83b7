#pragma once

#include <utility>

#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"
#include "vess/tutorial/tutorialActions/waitActions/UIBlockerHold.h"
#include "vess/tutorial/tutorialActions/waitActions/WaitBaseAction.h"

namespace vess::tutorial::tutorialActions::waitActions {

// "friends_tab_content": the UI blocked until the message centre's friends tab has all its rows
// ready (or has none); the completion follows 1 ms after the end, on a timer.
class WaitForFriendTabAction : public WaitBaseAction {
protected:
    friend class TutorialBaseAction;
    explicit WaitForFriendTabAction(datatypes::StepsVO step) : WaitBaseAction(std::move(step)) {}
    void startStep() override;
    void onReset(platform::Event* event) override;

private:
    [[nodiscard]] static bool tabIsReady();
    void finish();

    platform::ScopedListener listener_;
    UIBlockerHold blocker_;
    platform::MainLoop::TaskId timer_ = 0;
};

} // namespace vess::tutorial::tutorialActions::waitActions
