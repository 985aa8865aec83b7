/*
 * Circles a popup's close button and turns the tap on it into closing the popups. The start looks
 * the button up once and keeps it in closeBtn_, which the circle and the end of the step then
 * share. Without a button, the start goes straight to the tap handler, so tracking, closing and
 * ending still run in their usual order.
 */
#include "vess/tutorial/tutorialActions/highlightActions/BasePopupCloseButtonHighlightAction.h"

#include <algorithm>

#include "platform/core/DebugOutput.h"
#include "r51core/device/StageReference.h"
#include "r51core/popups/PopupManager.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/crafts/ui/popups/CraftSlotsPopup.h"
#include "vess/crafts/ui/views/CraftSlotsOverlayView.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/tutorialActions/highlightActions/CraftHighlightSupport.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/popups/FullScreenPopupPageHolder.h"
#include "vess/ui/popups/components/PopupCloseButton.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"

namespace vess::tutorial::tutorialActions::highlightActions {

void BasePopupCloseButtonHighlightAction::startStep() {
    closeBtn_ = findCloseButton();
    // createCircleCutSprite uses both the button and its sprite unchecked, so a button without a
    // sprite has to stop here too.
    if (!closeBtn_ || !closeBtn_->sprite()) {
        platform::trace("BasePopupCloseButtonHighlightAction: \"" + _actionType +
                        "\" finds no close button; its popups close as if tapped");
        onUIClicked();
        return;
    }
    base::CircleCutHighlightAction::startStep();
}

void BasePopupCloseButtonHighlightAction::createCircleCutSprite() {
    using r51core::device::StageReference;
    const auto& button = closeBtn_->sprite();
    // The button's bounds where the HUD draws: the HUD's display covers the stage from its origin.
    const platform::DisplayObject* space = button->stage();
    if (vess::ui::huds::WorldHUD::isInstantiated()) {
        if (const auto& hud = vess::ui::huds::WorldHUD::instance()->display()) {
            space = hud.get();
        }
    }
    const auto b = button->getBounds(space);
    // With s = 0.5, a corner at (200, 20) gives the centre (100 + 100, 10 + 40) = (200, 50).
    const double s = StageReference::stageUIscaleX();
    // Kept as the lessons were laid out: x's offset shrinks with the UI, y's does not.
    const platform::Point centre{b.x * s + OFFSET_X / s, b.y * s + OFFSET_Y};
    closeBtn_->setFilters({vess::ui::UIFilters::TUTORIAL_FILTER()});
    showCircle(centre, std::max(b.width / 2, b.height / 2), 0);
}

void BasePopupCloseButtonHighlightAction::onUIClicked() {
    // Keeps the action alive until the handler returns, even if closing the popups or ending the
    // step drops the other references.
    auto self = shared_from_this();
    track();
    closePopups();
    endStep();
}

void BasePopupCloseButtonHighlightAction::endStep(platform::Event* event) {
    // Null when the start found no button and came here through the tap handler.
    if (closeBtn_) {
        closeBtn_->setFilters({});
    }
    base::CircleCutHighlightAction::endStep(event);
}

} // namespace vess::tutorial::tutorialActions::highlightActions
