#include "vess/tutorial/tutorialActions/waitActions/WaitForSocialMeterPopupAction.h"

#include <string>

#include "r51core/managers/GlobalEventManager.h"
#include "vess/tutorial/tutorialActions/waitActions/FullScreenPage.h"
#include "vess/ui/popups/managers/PopupManagerBV.h"
#include "vess/ui/popups/views/SocialMeterView.h"

namespace vess::tutorial::tutorialActions::waitActions {

bool WaitForSocialMeterPopupAction::meterPageBuilt() {
    // The page shell up or waiting on the queue: the building's tap opens the page while the
    // lesson's first words are still up, so the page can be built before this step starts.
    const auto page = std::dynamic_pointer_cast<vess::ui::popups::SocialMeterView>(
        FullScreenPage::pageOf(vess::ui::popups::PopupManagerBV::instance().activePopup()));
    // A page has its art in place exactly when it has announced itself.
    return page && !page->isDisposed() && page->clip();
}

void WaitForSocialMeterPopupAction::startStep() {
    if (meterPageBuilt()) {
        endStep();
        return;
    }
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
