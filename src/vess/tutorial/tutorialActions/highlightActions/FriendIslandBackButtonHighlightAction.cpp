/*
 * Puts the tutorial glow on the HUD's button for leaving a friend's island and ends the step
 * without waiting for a tap. The constructor looks the button up and createFilter applies the
 * glow.
 */
#include "vess/tutorial/tutorialActions/highlightActions/FriendIslandBackButtonHighlightAction.h"

#include <utility>

#include "platform/core/DebugOutput.h"
#include "platform/display/Sprite.h"
#include "vess/ui/components/hud/BackFrmFriendDavaveButton.h"
#include "vess/ui/consts/UIFilters.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/huds/WorldHudUISprite.h"

namespace vess::tutorial::tutorialActions::highlightActions {

FriendIslandBackButtonHighlightAction::FriendIslandBackButtonHighlightAction(datatypes::StepsVO step)
    : ShowFilterHighlightAction(std::move(step)) {
    using vess::ui::huds::WorldHUD;
    // The lookup happens once, when the action is built; a button the HUD gains later is not
    // picked up by this action.
    const auto& sprite = WorldHUD::isInstantiated() ? WorldHUD::instance()->worldHudSprite() : nullptr;
    if (const auto& button = sprite ? sprite->backFromFriendIslandBtn() : nullptr) {
        _backButton = button->getAssetSprite();
    }
}

void FriendIslandBackButtonHighlightAction::createFilter() {
    if (!_backButton) {
        platform::trace(
            "FriendIslandBackButtonHighlightAction: the HUD has no back button yet; the step ends");
    } else {
        _backButton->setFilters({vess::ui::UIFilters::TUTORIAL_FILTER()});
    }
    // Reached with or without a button, so the tutorial does not stall here.
    endStep();
}

} // namespace vess::tutorial::tutorialActions::highlightActions
