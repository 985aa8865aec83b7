/*
 * Gives the friend and social highlights their shared lookups: a widget's rectangle in overlay
 * units, the held message centre page and the friends ladder's view. The lookups return null when
 * a link in the chain is missing, so callers must check.
 */
#include "vess/tutorial/tutorialActions/highlightActions/FriendHighlightSupport.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/Stage.h"
#include "r51core/device/StageReference.h"
#include "vess/friendladder/FriendsPanel.h"
#include "vess/friendladder/FriendsPanelView.h"
#include "vess/messagecenter/MessageCenterTabView.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/ui/popups/FullScreenPopupPageHolder.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"

namespace vess::tutorial::tutorialActions::highlightActions::friendHighlights {

platform::Rectangle designBounds(const platform::DisplayObject& widget) {
    const double s = r51core::device::StageReference::stageUIscaleX();
    // With scale 2, bounds at x 100 and width 50 become 50 and 25. A scale of zero or less falls
    // back to the factor 1, which avoids a division by zero.
    const double k = s > 0 ? 1 / s : 1;
    const auto b = widget.getBounds(widget.stage());
    return {b.x * k, b.y * k, b.width * k, b.height * k};
}

std::shared_ptr<messagecenter::MessageCenterTabView> heldMessageCenterPage() {
    const auto holder = std::dynamic_pointer_cast<vess::ui::popups::FullScreenPopupPageHolder>(
        TutorialManager::instance().messageCenterPopup);
    const auto& view = holder ? holder->view() : nullptr;
    // The cast turns another page in the same popup into null.
    return view ? std::dynamic_pointer_cast<messagecenter::MessageCenterTabView>(view->subView()) : nullptr;
}

std::shared_ptr<friendladder::FriendsPanelView> friendsLadderView() {
    using friendladder::FriendsPanel;
    return FriendsPanel::isInstantiated() ? FriendsPanel::instance()->panelView() : nullptr;
}

} // namespace vess::tutorial::tutorialActions::highlightActions::friendHighlights
