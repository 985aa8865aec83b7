/*
 * Circles the HUD's craft button, opens the workshop on the tap and holds the step open until a
 * crafting page becomes active. Building the circle fills _craftButton, or ends the step when the
 * HUD has none. The tap leaves a listener in pageActivated_ whose call ends the step, and a reset
 * drops it so that a later page ends nothing.
 */
#include "vess/tutorial/tutorialActions/highlightActions/CraftButtonHighlightAction.h"

#include <algorithm>

#include "platform/core/DebugOutput.h"
#include "r51core/device/StageReference.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/crafts/ui/CraftViewTypeEnum.h"
#include "vess/events/CraftSwitchPageEvent.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/ui/components/hud/core/CraftButton.h"
#include "vess/ui/components/hud/core/MenuComponent.h"
#include "vess/ui/consts/UIFilters.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/huds/WorldHudUISprite.h"

namespace vess::tutorial::tutorialActions::highlightActions {

void CraftButtonHighlightAction::createCircleCutSprite() {
    using r51core::device::StageReference;
    using vess::ui::huds::WorldHUD;
    const auto& sprite = WorldHUD::isInstantiated() ? WorldHUD::instance()->worldHudSprite() : nullptr;
    const auto& menu = sprite ? sprite->menuComponent() : nullptr;
    _craftButton = menu ? menu->craftButton() : nullptr;
    // Past this check menu is set too, since the button came from it.
    if (!_craftButton) {
        platform::trace("CraftButtonHighlightAction: the HUD has no craft button yet; the step ends");
        endStep();
        return;
    }
    const auto p = menu->craftButtonCoordinates();
    const double w = _craftButton->width();
    const double h = _craftButton->height();
    const double sx = StageReference::stageUIscaleX();
    const double sy = StageReference::stageUIscaleY();
    _craftButton->setFilters({vess::ui::UIFilters::TUTORIAL_FILTER()});
    // Only the button's size is scaled, not p: with p = (10, 20), a size of 120 by 90 and both
    // scales 0.5, the centre is (10 + 15, 20 + 30) = (25, 50) and the radius is 40 * 0.5 = 20.
    showCircle({p.x + (w / 4) * sx, p.y + (h / 1.5) * sy}, std::max(w / 3, h / 3) * sx, 0);
}

void CraftButtonHighlightAction::onUIClicked() {
    if (_craftButton) {
        _craftButton->setFilters({});
    }
    // The action owns the listener, so a strong pointer in the callback would keep the action
    // alive through itself.
    std::weak_ptr<TutorialBaseAction> weak = shared_from_this();
    // Registered before the workshop opens, as the page may become active during that very call.
    pageActivated_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        events::CraftSwitchPageEvent::CRAFT_SUBVIEW_ACTIVATED, [weak](platform::Event&) {
            if (auto self = std::static_pointer_cast<CraftButtonHighlightAction>(weak.lock())) {
                // Dropped before the end, so a second activation cannot end the step twice.
                self->pageActivated_ = platform::ScopedListener();
                self->endStep();
            }
        });
    (void)crafts::ui::CraftViewManager::instance().showCraftingPopup(
        std::string(crafts::ui::CraftViewTypeEnum::CRAFT_KINGDOM_ITEMS_VIEW_TUTORIAL), KINGDOM);
}

void CraftButtonHighlightAction::endStep(platform::Event* event) {
    TutorialManager::instance().trackStepWithPlatform("click_crafting-button", "28.5");
    base::CircleCutHighlightAction::endStep(event);
}

void CraftButtonHighlightAction::onReset(platform::Event* event) {
    // Goes before the base's reset, so no page event can reach a step being taken down.
    pageActivated_ = platform::ScopedListener();
    base::CircleCutHighlightAction::onReset(event);
}

} // namespace vess::tutorial::tutorialActions::highlightActions
