/*
 * Points the player at the HUD's hub button with a round cut, outside the tutorial's own steps.
 * start builds the action from a step record made in code, and createCircleCutSprite looks the
 * button up and places the circle, or resets the action when there is no button on the stage.
 * startForShowMe wraps this for a caller that needs a way to take the overlay down. The tap clears
 * the glow and passes control to VovidavuPopupController.
 */
#include "vess/tutorial/tutorialActions/highlightActions/DavaveButtonHighlightAction.h"

#include <algorithm>

#include "platform/core/DebugOutput.h"
#include "platform/display/Stage.h"
#include "r51core/device/StageReference.h"
#include "vess/ui/components/hud/ToDavaveButton.h"
#include "vess/ui/consts/UIFilters.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/huds/WorldHudUISprite.h"
#include "vess/ui/popups/VovidavuPopupController.h"

namespace vess::tutorial::tutorialActions::highlightActions {

datatypes::StepsVO DavaveButtonHighlightAction::showMeStep() {
    datatypes::StepsVO step;
    step.action_data["highlight_type"] = "circle_cut";
    step.action_data["highlight_alpha"] = "0.01";
    step.action_data["arrow"] = "left";
    return step;
}

std::shared_ptr<DavaveButtonHighlightAction> DavaveButtonHighlightAction::start() {
    return TutorialBaseAction::create<DavaveButtonHighlightAction>(showMeStep());
}

std::function<void()> DavaveButtonHighlightAction::startForShowMe() {
    auto action = start();
    // No overlay after the start means the button was not found. The result is then an empty
    // function, which a caller must test for before calling it.
    if (!action->overlay()) {
        return nullptr;
    }
    // The returned function holds the action weakly: it does not prolong its life, and calling it
    // after the action has gone does nothing.
    std::weak_ptr<DavaveButtonHighlightAction> weak = action;
    return [weak] {
        if (auto held = weak.lock()) {
            held->resetAction();
        }
    };
}

void DavaveButtonHighlightAction::createCircleCutSprite() {
    using r51core::device::StageReference;
    using vess::ui::huds::WorldHUD;
    // The HUD, its sprite, the button and the stage may each be missing; every gap ends up as a
    // null stage, handled in one place.
    const auto& sprite = WorldHUD::isInstantiated() ? WorldHUD::instance()->worldHudSprite() : nullptr;
    _davaveButton = sprite ? sprite->davaveButton() : nullptr;
    platform::Stage* stage = _davaveButton ? _davaveButton->stage() : nullptr;
    if (!stage) {
        platform::trace(
            "DavaveButtonHighlightAction: the HUD's hub button is not on the stage; nothing shown");
        _davaveButton.reset();
        // Nothing to wait for: drop the reset registration, the only hold on this action.
        onReset(nullptr);
        return;
    }
    // The centre is the middle of the stage bounds divided by the UI scale: x 200, width 100 and
    // scale 2 give 125. The radius is a third of the larger of the button's own sides: 90 by 60
    // gives 30.
    const auto b = _davaveButton->getBounds(stage);
    const double w = _davaveButton->width();
    const double h = _davaveButton->height();
    const double s = StageReference::stageUIscaleX();
    _davaveButton->setFilters({vess::ui::UIFilters::TUTORIAL_FILTER()});
    showCircle({(b.x + b.width / 2) / s, (b.y + b.height / 2) / s}, std::max(w / 3, h / 3), 0);
}

void DavaveButtonHighlightAction::onUIClicked() {
    auto self = shared_from_this();
    if (_davaveButton) {
        // An empty filter list takes the tutorial glow off again.
        _davaveButton->setFilters({});
    }
    vess::ui::popups::VovidavuPopupController::instance().onClicked();
    endStep();
}

void DavaveButtonHighlightAction::endStep(platform::Event* /*event*/) {
    // No step is this action's: nothing reaches the tutorial bus. It stays registered for a reset,
    // which takes an overlay still up away.
}

} // namespace vess::tutorial::tutorialActions::highlightActions
