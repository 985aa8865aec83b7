#pragma once

#include <utility>

#include "platform/core/EventDispatcher.h"
#include "vess/tutorial/tutorialActions/waitActions/UIBlockerHold.h"
#include "vess/tutorial/tutorialActions/waitActions/WaitBaseAction.h"

namespace vess::tutorial::tutorialActions::waitActions {

// "social_meter": the UI blocked until the social meter page has set up its interface; a meter page
// already built in the page shell ends the step at once, since its announcement is past.
class WaitForSocialMeterPopupAction : public WaitBaseAction {
protected:
    friend class TutorialBaseAction;
    explicit WaitForSocialMeterPopupAction(datatypes::StepsVO step) : WaitBaseAction(std::move(step)) {}
    void startStep() override;
    void onReset(platform::Event* event) override;

private:
    [[nodiscard]] static bool meterPageBuilt();
    void onEvent(platform::Event& event);

    platform::ScopedListener listener_;
    UIBlockerHold blocker_;
};

} // namespace vess::tutorial::tutorialActions::waitActions
