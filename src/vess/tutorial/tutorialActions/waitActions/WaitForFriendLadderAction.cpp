#include "vess/tutorial/tutorialActions/waitActions/WaitForFriendLadderAction.h"

#include <string>

#include "r51core/managers/GlobalEventManager.h"
#include "vess/friendladder/FriendsPanel.h"
#include "vess/friendladder/FriendsPanelView.h"

namespace vess::tutorial::tutorialActions::waitActions {

using friendladder::FriendsPanel;

void WaitForFriendLadderAction::startStep() {
    blocker_.raise();
    const auto panel = FriendsPanel::isInstantiated() ? FriendsPanel::instance() : nullptr;
    const auto& view = panel ? panel->panelView() : nullptr;
    if (view && view->activeFlag()) {
        finish();
        return;
    }
    listener_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        std::string(friendladder::FriendsPanelView::FRIEND_LADDER_SHOWN),
        [this](platform::Event&) { finish(); });
}

void WaitForFriendLadderAction::finish() {
    if (ended_) {
        return;
    }
    ended_ = true;
    endStep();
}

void WaitForFriendLadderAction::onReset(platform::Event* event) {
    listener_.reset();
    // Lowered here, before the completion starts the next step, rather than after it: the next
    // step may raise the blocker itself and must find it counted once.
    blocker_.lower();
    TutorialBaseAction::onReset(event);
}

} // namespace vess::tutorial::tutorialActions::waitActions
