/*
 * Visits the island of the first friend in the ladder and ends the step a short while after the
 * tutorial manager reports the friend view as loaded. `startStep` disables the stage and listens,
 * `onFriendViewLoaded` replaces the listener with a timer, and the timer ends the step. `onReset`
 * undoes whichever of the listener, the timer and the disabled stage is still in force.
 */
#include "vess/tutorial/tutorialActions/transitionActions/FriendDavaveTransitionAction.h"

#include <memory>
#include <string>

#include "platform/core/DebugOutput.h"
#include "r51core/utils/MiscUtils.h"
#include "vess/friendladder/FriendTile.h"
#include "vess/friendladder/FriendsPanel.h"
#include "vess/friendladder/FriendsPanelView.h"
#include "vess/managers/islands/FriendIslandManager.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/ui/base/HTileSheet.h"

namespace vess::tutorial::tutorialActions::transitionActions {

using friendladder::FriendsPanel;

void FriendDavaveTransitionAction::startStep() {
    r51core::utils::MiscUtils::disableStage();
    stageOff_ = true;
    // Listening starts before the visit is requested, so a load reported from within
    // `switchToIslandView` is still caught. The callback holds a bare `this` and relies on
    // `listener_` not outliving the action.
    listener_ = TutorialManager::instance().addEventListener(
        std::string(TutorialManager::FRIEND_VIEW_LOADED), [this](platform::Event&) { onFriendViewLoaded(); });
    const auto panel = FriendsPanel::isInstantiated() ? FriendsPanel::instance() : nullptr;
    const auto& view = panel ? panel->panelView() : nullptr;
    const auto& sheet = view ? view->getTileSheet() : nullptr;
    const auto tile =
        sheet ? std::dynamic_pointer_cast<friendladder::FriendTile>(sheet->getTileAt(0)) : nullptr;
    const auto details = tile ? tile->getFriendDetails() : nullptr;
    // One test covers the whole chain: no panel, view, sheet or first tile, or a tile without
    // friend details, all arrive here as null.
    if (!details) {
        platform::trace(
            "FriendDavaveTransitionAction: the friends ladder has no first friend to visit; the step ends");
        endStep();
        return;
    }
    if (!managers::islands::FriendIslandManager::instance().switchToIslandView(details)) {
        platform::trace("FriendDavaveTransitionAction: the visit was refused; the step ends");
        endStep();
        return;
    }
    // As the tile's own tap does: the ladder makes way for the friend's island.
    panel->hideMe();
}

void FriendDavaveTransitionAction::onFriendViewLoaded() {
    // Dropped before the timer starts, so a second load event cannot start another timer and
    // overwrite the id that `onReset` needs for cancelling.
    listener_.reset();
    std::weak_ptr<TutorialBaseAction> weak = weak_from_this();
    timer_ = platform::MainLoop::instance().callAfter(SETTLE_MS, [weak] {
        if (auto self = std::static_pointer_cast<FriendDavaveTransitionAction>(weak.lock())) {
            // Zero stands for no pending timer; setting it before `endStep` keeps a reset from
            // cancelling one that has already fired.
            self->timer_ = 0;
            self->endStep();
        }
    });
}

void FriendDavaveTransitionAction::onReset(platform::Event* event) {
    listener_.reset();
    if (timer_ != 0) {
        platform::MainLoop::instance().cancel(timer_);
        timer_ = 0;
    }
    // The flag pairs this enable with the one disable in `startStep`, so a repeated reset does not
    // turn the stage on again while something else holds it off.
    if (stageOff_) {
        stageOff_ = false;
        r51core::utils::MiscUtils::enableStage();
    }
    TutorialBaseAction::onReset(event);
}

} // namespace vess::tutorial::tutorialActions::transitionActions
