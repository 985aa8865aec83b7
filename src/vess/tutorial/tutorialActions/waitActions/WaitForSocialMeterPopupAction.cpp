#include "vess/tutorial/tutorialActions/waitActions/WaitForSocialMeterPopupAction.h"

#include <string>

#include "r51core/managers/GlobalEventManager.h"
#include "vess/ui/popups/views/SocialMeterView.h"

namespace vess::tutorial::tutorialActions::waitActions {

void WaitForSocialMeterPopupAction::startStep() {
    blocker_.raise();
    listener_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        std::string(vess::ui::popups::SocialMeterView::SOCIAL_METER_READY),
        [this](platform::Event& event) { onEvent(event); });
}

void WaitForSocialMeterPopupAction::onEvent(platform::Event& /*event*/) {
    endStep();
}

void WaitForSocialMeterPopupAction::onReset(platform::Event* event) {
    listener_.reset();
    blocker_.lower();
    TutorialBaseAction::onReset(event);
}

} // namespace vess::tutorial::tutorialActions::waitActions
