/*
 * Blocks the UI, then reaches finish() either at once, when the tab is ready, or through the tab's
 * ready event. finish() lets go of the listener and the blocker and leaves endStep() to a timer on
 * the main loop. A reset may come before or after finish(), so onReset() releases all three.
 */
#include "vess/tutorial/tutorialActions/waitActions/WaitForFriendTabAction.h"

#include <memory>
#include <string>

#include "r51core/managers/GlobalEventManager.h"
#include "vess/messagecenter/MessageCenterTabView.h"
#include "vess/messagecenter/ui/views/friends/help/FriendHelpTabContent.h"
#include "vess/tutorial/tutorialActions/waitActions/FullScreenPage.h"
#include "vess/ui/popups/FullScreenPopupPageHolder.h"
#include "vess/ui/popups/views/base/PopupSubview.h"

namespace vess::tutorial::tutorialActions::waitActions {

using messagecenter::friends::help::FriendHelpTabContent;

bool WaitForFriendTabAction::tabIsReady() {
    const auto page = std::dynamic_pointer_cast<messagecenter::MessageCenterTabView>(
        FullScreenPage::pageOf(FullScreenPage::stagedHolder()));
    // A page of another class or a missing tab ends up as null here and counts as not ready, which
    // sends startStep() on to the listener.
    const auto tab =
        page ? std::dynamic_pointer_cast<FriendHelpTabContent>(page->friendsTabContent()) : nullptr;
    // An empty tab announces itself when asked; nothing listens yet, so that is not counted.
    return tab && (tab->checkIfReady() || !tab->checkForDefaultFriend());
}

void WaitForFriendTabAction::startStep() {
    blocker_.raise();
    if (tabIsReady()) {
        finish();
        return;
    }
    listener_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        std::string(FriendHelpTabContent::FRIENDS_TAB_READY), [this](platform::Event&) { finish(); });
}

void WaitForFriendTabAction::finish() {
    // A non-zero timer_ means that the end is already scheduled, so a repeated call adds no second
    // one.
    if (timer_ != 0) {
        return;
    }
    listener_.reset();
    blocker_.lower();
    // The task holds only a weak pointer: if the action is destroyed before the timer fires,
    // lock() gives null and nothing runs.
    std::weak_ptr<TutorialBaseAction> weak = weak_from_this();
    timer_ = platform::MainLoop::instance().callAfter(1, [weak] {
        if (auto self = std::static_pointer_cast<WaitForFriendTabAction>(weak.lock())) {
            // Cleared before endStep(), so that a reset set off by it does not try to cancel the
            // task now running.
            self->timer_ = 0;
            self->endStep();
        }
    });
}

void WaitForFriendTabAction::onReset(platform::Event* event) {
    listener_.reset();
    blocker_.lower();
    // Without the cancel, a reset between finish() and the timer would still be followed by
    // endStep().
    if (timer_ != 0) {
        platform::MainLoop::instance().cancel(timer_);
        timer_ = 0;
    }
    TutorialBaseAction::onReset(event);
}

} // namespace vess::tutorial::tutorialActions::waitActions
