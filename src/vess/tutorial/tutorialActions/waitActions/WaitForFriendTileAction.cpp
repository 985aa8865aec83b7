#include "vess/tutorial/tutorialActions/waitActions/WaitForFriendTileAction.h"

#include <string>

#include "r51core/managers/GlobalEventManager.h"
#include "vess/friendladder/FriendTile.h"
#include "vess/friendladder/FriendsPanel.h"

namespace vess::tutorial::tutorialActions::waitActions {

using friendladder::FriendsPanel;

void WaitForFriendTileAction::startStep() {
    blocker_.raise();
    // The ask itself announces an empty ladder; a ladder not made yet has no tile to be ready.
    if (FriendsPanel::isInstantiated() && FriendsPanel::instance()->checkIsDefaultFriendReady()) {
        endStep();
        return;
    }
    listener_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        std::string(friendladder::FriendTile::DEFAULT_FRIEND_TILE_READY),
        [this](platform::Event&) { endStep(); });
}

void WaitForFriendTileAction::onReset(platform::Event* event) {
    listener_.reset();
    blocker_.lower();
    TutorialBaseAction::onReset(event);
}

} // namespace vess::tutorial::tutorialActions::waitActions
