#pragma once

#include <utility>

#include "platform/core/EventDispatcher.h"
#include "vess/tutorial/tutorialActions/base/TutorialBaseAction.h"

namespace vess::tutorial::tutorialActions::waitActions {

// "inkling_village_popup": ends when the next popup of any kind is added to its layer.
class WaitForInklingVillagePopup : public TutorialBaseAction {
protected:
    friend class TutorialBaseAction;
    explicit WaitForInklingVillagePopup(datatypes::StepsVO step) : TutorialBaseAction(std::move(step)) {}
    void startStep() override;
    void onReset(platform::Event* event) override;

private:
    void onEvent(platform::Event& event);

    platform::ScopedListener listener_;
};

} // namespace vess::tutorial::tutorialActions::waitActions
