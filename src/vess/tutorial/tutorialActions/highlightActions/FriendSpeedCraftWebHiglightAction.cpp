/*
 * Asks the default friend for craft help from the friends ladder during a tutorial step. The start
 * finds the friend's tile among the rendered ones by its localised name and takes its speed
 * button, then hands over to the base start. Panel updates move the cut, the tap sends the
 * request, and the reset takes the tile out of tutorial mode and drops the listener.
 */
#include "vess/tutorial/tutorialActions/highlightActions/FriendSpeedCraftWebHiglightAction.h"

#include "platform/display/Sprite.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "vess/friendladder/FriendTile.h"
#include "vess/friendladder/FriendsPanel.h"
#include "vess/friendladder/FriendsPanelView.h"
#include "vess/tutorial/tutorialActions/highlightActions/CraftHighlightSupport.h"
#include "vess/tutorial/ui/highlightUI/CutHighlightBaseUI.h"
#include "vess/ui/base/HTileSheet.h"

namespace vess::tutorial::tutorialActions::highlightActions {

void FriendSpeedCraftWebHiglightAction::startStep() {
    using friendladder::FriendsPanel;
    const auto panel = FriendsPanel::isInstantiated() ? FriendsPanel::instance() : nullptr;
    const auto& view = panel ? panel->panelView() : nullptr;
    const auto& sheet = view ? view->getTileSheet() : nullptr;
    if (sheet) {
        const std::string name =
            r51core::managers::I18nManager::instance().getTextByKeyAndGroup("FRIEND", "generic");
        for (const auto& rendered : sheet->renderedTiles()) {
            auto tile = std::dynamic_pointer_cast<friendladder::FriendTile>(rendered);
            if (tile && tile->getFriend() && tile->getFriend()->name == name) {
                tile_ = tile;
                break;
            }
        }
    }
    // A tile that is not ready stays in tile_ but gives no button, so a later tap ends the step
    // without a request.
    if (tile_ && tile_->isAllReady()) {
        tile_->setTutorialMode(true);
        button_ = tile_->speedButton();
    }
    // The listener holds the action weakly, so its registration cannot keep a finished step alive.
    auto weak = weakOf<FriendSpeedCraftWebHiglightAction>(*this);
    panelUpdated_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        friendladder::FriendsPanelView::FRIEND_PANEL_UPDATED, [weak](platform::Event&) {
            if (auto self = weak.lock()) {
                self->onPanelUpdated();
            }
        });
    base::RectangleCutHighlightAction::startStep();
}

// The listener is registered before the base start runs, so an update can come while there is no
// overlay to move yet.
void FriendSpeedCraftWebHiglightAction::onPanelUpdated() {
    if (button_ && highlightSprite) {
        highlightSprite->updateUI(buttonRect());
    }
}

void FriendSpeedCraftWebHiglightAction::onUIClicked() {
    // Keeps the action alive to the end of this call, even if endStep drops the last other
    // reference.
    auto self = shared_from_this();
    trackTap();
    if (!button_) {
        endStep();
        return;
    }
    glow(*button_, false);
    const auto details = tile_ ? tile_->getFriendDetails() : nullptr;
    if (!details) {
        endStep();
        return;
    }
    askForHelp(details->userId);
}

void FriendSpeedCraftWebHiglightAction::onReset(platform::Event* event) {
    if (tile_ && !tile_->isDisposed()) {
        tile_->setTutorialMode(false);
    }
    panelUpdated_ = platform::ScopedListener();
    FriendSpeedCraftHiglightAction::onReset(event);
}

} // namespace vess::tutorial::tutorialActions::highlightActions
