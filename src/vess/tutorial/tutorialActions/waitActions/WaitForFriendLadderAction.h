#pragma once

#include <utility>

#include "platform/core/EventDispatcher.h"
#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"
#include "vess/tutorial/tutorialActions/waitActions/UIBlockerHold.h"

namespace vess::tutorial::tutorialActions::waitActions {

// "friends_ladder": the UI blocked until the friends ladder has slid in; a ladder already out ends
// the step at once, and the step ends at most once.
class WaitForFriendLadderAction : public TutorialBaseAction {
protected:
    friend class TutorialBaseAction;
    explicit WaitForFriendLadderAction(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
    void onReset(platform::Event* event) override;

private:
    void finish();

    platform::ScopedListener listener_;
    UIBlockerHold blocker_;
    bool ended_ = false;
};

} // namespace vess::tutorial::tutorialActions::waitActions
