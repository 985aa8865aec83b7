/*
 * Blocks the UI and tests the staged holder's page whenever something may have changed: a popup
 * was shown, a subview became ready or a watched page got its assets. testStagedPage() asks for
 * both the right class and readiness, and when it cannot end the step it sets up the listener that
 * will bring the next test. onReset() drops all listeners and lowers the blocker.
 */
#include "vess/tutorial/tutorialActions/waitActions/WaitForPopupAction.h"

#include <string>

#include "r51core/managers/GlobalEventManager.h"
#include "r51core/popups/events/PopupEvent.h"
#include "vess/crafts/ui/views/CraftDetailsViewTutorial.h"
#include "vess/crafts/ui/views/DetailsViewBase.h"
#include "vess/messagecenter/MessageCenterTabView.h"
#include "vess/tutorial/tutorialActions/waitActions/FullScreenPage.h"
#include "vess/ui/base/VessWaitingForAssetsSprite.h"
#include "vess/ui/popups/FullScreenPopupPageHolder.h"
#include "vess/ui/popups/managers/PopupManagerBV.h"
#include "vess/ui/popups/views/SocialMeterView.h"
#include "vess/ui/popups/views/base/PopupSubview.h"

namespace vess::tutorial::tutorialActions::waitActions {

using vess::ui::popups::PopupSubview;

bool WaitForPopupAction::matches(const std::string& name, const PopupSubview* page) {
    if (page == nullptr) {
        return false;
    }
    // The casts accept derived classes too, so a subclass of a listed page answers to the same
    // name.
    if (name == "social_meter") {
        return dynamic_cast<const vess::ui::popups::SocialMeterView*>(page) != nullptr;
    }
    if (name == "craft_detail") {
        return dynamic_cast<const crafts::ui::views::CraftDetailsViewTutorial*>(page) != nullptr;
    }
    if (name == "message_center") {
        return dynamic_cast<const messagecenter::MessageCenterTabView*>(page) != nullptr;
    }
    if (name == "craft_single_kingdom") {
        // Every recipe and upgrade details page.
        return dynamic_cast<const crafts::ui::views::DetailsViewBase*>(page) != nullptr;
    }
    return false;
}

void WaitForPopupAction::startStep() {
    blocker_.raise();
    // With a holder already up, showListener_ is never set; from here on the step depends on the
    // listeners that testStagedPage() makes.
    if (FullScreenPage::stagedHolder()) {
        (void)testStagedPage();
        return;
    }
    showListener_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        std::string(r51core::popups::PopupEvent::POPUP_SHOWN), [this](platform::Event&) { onShowPopup(); });
}

// There are three outcomes: no page yet waits for a subview, a matching and ready page ends the
// step, and any other page is watched. For example, "message_center" with a MessageCenterTabView
// still loading is watched, and its assets event then ends the step through onPageReady().
bool WaitForPopupAction::testStagedPage() {
    const auto page = FullScreenPage::pageOf(FullScreenPage::stagedHolder());
    if (!page) {
        // Several popups can be shown while the page is still missing; this keeps the subscription
        // single.
        if (!subviewListener_.active()) {
            subviewListener_ = r51core::managers::GlobalEventManager::instance().addEventListener(
                vess::ui::popups::PopupManagerBV::ACTIVE_SUBVIEW_READY,
                [this](platform::Event&) { onSubviewReady(); });
        }
        return false;
    }
    if (matches(_stepsVO.data("name"), page.get()) && page->isAllReady()) {
        endStep();
        return true;
    }
    watch(page);
    return false;
}

void WaitForPopupAction::onShowPopup() {
    if (FullScreenPage::stagedHolder()) {
        (void)testStagedPage();
    }
}

void WaitForPopupAction::onSubviewReady() {
    // Reset before the test, since testStagedPage() subscribes again only when this listener is
    // inactive. In the other order, a page still missing would leave nothing waiting for it.
    subviewListener_.reset();
    (void)testStagedPage();
}

void WaitForPopupAction::watch(const std::shared_ptr<PopupSubview>& page) {
    // The same page can be tested more than once; a second listener on it would call onPageReady()
    // twice for one announcement.
    if (page == subview) {
        return;
    }
    subview = page;
    // Added to the list rather than replacing the last one, so pages watched earlier stay
    // subscribed until the reset.
    pageListeners_.push_back(page->addEventListener(vess::ui::VessWaitingForAssetsSprite::ASSETS_READY_EVENT,
                                                    [this](platform::Event&) { onPageReady(); }));
}

void WaitForPopupAction::onPageReady() {
    // Readiness is not asked again: the page announced it.
    const auto page = FullScreenPage::pageOf(FullScreenPage::stagedHolder());
    // matches() is false for a null page, so a holder that has lost its page by now leaves the
    // step waiting.
    if (matches(_stepsVO.data("name"), page.get())) {
        endStep();
    }
}

void WaitForPopupAction::onReset(platform::Event* event) {
    showListener_.reset();
    subviewListener_.reset();
    pageListeners_.clear();
    blocker_.lower();
    TutorialBaseAction::onReset(event);
}

} // namespace vess::tutorial::tutorialActions::waitActions
