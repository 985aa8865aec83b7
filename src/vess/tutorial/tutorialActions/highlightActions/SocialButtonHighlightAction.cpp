#include "vess/tutorial/tutorialActions/highlightActions/SocialButtonHighlightAction.h"

#include <algorithm>

#include "platform/core/DebugOutput.h"
#include "platform/display/Sprite.h"
#include "r51core/device/StageReference.h"
#include "vess/events/TutorialEvent.h"
#include "vess/messagecenter/MessageCenterManager.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/ui/highlightUI/GameArea.h"
#include "vess/ui/components/hud/core/MenuComponent.h"
#include "vess/ui/consts/UIFilters.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/huds/WorldHudUISprite.h"
#include "vess/ui/popups/FullScreenPopupPageHolder.h"

namespace vess::tutorial::tutorialActions::highlightActions {

void SocialButtonHighlightAction::createCircleCutSprite() {
    using r51core::device::StageReference;
    using vess::ui::huds::WorldHUD;
    const auto& sprite = WorldHUD::isInstantiated() ? WorldHUD::instance()->worldHudSprite() : nullptr;
    const auto& menu = sprite ? sprite->menuComponent() : nullptr;
    _socialButton = menu ? menu->socialBtn() : nullptr;
    if (!_socialButton) {
        platform::trace("SocialButtonHighlightAction: the HUD has no social button yet; the step ends");
        endStep();
        return;
    }
    const auto q = _socialButton->localToGlobal({0, 0});
    const double w = _socialButton->width();
    const double h = _socialButton->height();
    const double s = StageReference::stageUIscaleX();
    const double H = ui::highlightUI::GameArea::rect().height;
    _socialButton->setFilters({vess::ui::UIFilters::TUTORIAL_FILTER()});
    // The drop below the button's top is in design units like the rest: taken to the stage by s. Divided
    // by s it grew as the UI shrank, and at half scale the cut fell below the stage.
    showCircle({q.x + w / 15 + OFFSET_X, (H - h) * s + OFFSET_Y * s}, std::max(w / 3, h / 3), 0);
}

void SocialButtonHighlightAction::onUIClicked() {
    auto self = shared_from_this();
    auto& manager = TutorialManager::instance();
    const auto* tutorial = manager.getCurrentTutorialVO();
    if (tutorial && tutorial->key == "ostrel_cart_craft") {
        manager.trackStep("click_social-button", "tutorial-speedup-4", "tutorial-speedup");
    }
    manager.messageCenterPopup = messagecenter::MessageCenterManager::instance().showPopup(FRIENDS_TAB, true);
    // A plain end: it completes whatever step is current, also while the page is still loading.
    manager.dispatchEvent(events::TutorialEvent(std::string(events::TutorialEvent::STEP_COMPLETED)));
    if (_socialButton) {
        _socialButton->setFilters({});
    }
}

} // namespace vess::tutorial::tutorialActions::highlightActions
