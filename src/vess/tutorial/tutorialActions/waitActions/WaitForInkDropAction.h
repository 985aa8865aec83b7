#pragma once

#include <utility>

#include "platform/core/EventDispatcher.h"
#include "vess/tutorial/tutorialActions/waitActions/WaitBaseAction.h"

namespace vess::tutorial::tutorialActions::waitActions {

// "ink": ends when the scene's ink pot has slid in for an ink-drop moment.
class WaitForInkDropAction : public WaitBaseAction {
protected:
    friend class TutorialBaseAction;
    explicit WaitForInkDropAction(datatypes::StepsVO step) : WaitBaseAction(std::move(step)) {}
    void startStep() override;
    void onReset(platform::Event* event) override;

private:
    void onEvent(platform::Event& event);

    platform::ScopedListener listener_;
};

} // namespace vess::tutorial::tutorialActions::waitActions
