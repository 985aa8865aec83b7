/*
 * Lights the HUD's world button and ends the step in the same call, leaving behind a click
 * listener that clears the glow later. That listener captures no pointer to the action, so it
 * works after the action is gone.
 */
#include "vess/tutorial/tutorialActions/highlightActions/WorldButtonHighlightAction.h"

#include <memory>

#include "platform/core/DebugOutput.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "vess/ui/components/hud/WorldButton.h"
#include "vess/ui/consts/UIFilters.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/huds/WorldHudUISprite.h"

namespace vess::tutorial::tutorialActions::highlightActions {

void WorldButtonHighlightAction::startStep() {
    using vess::ui::huds::WorldHUD;
    const auto& sprite = WorldHUD::isInstantiated() ? WorldHUD::instance()->worldHudSprite() : nullptr;
    const auto button = sprite ? sprite->backToWorldButton() : nullptr;
    const auto clickable = button ? button->button() : nullptr;
    // Covers a missing HUD, sprite, world button and inner clickable alike.
    if (!clickable) {
        platform::trace("WorldButtonHighlightAction: the HUD has no world button yet; the step ends");
        endStep();
        return;
    }
    // The listener outlives the step: it takes the glow off at the player's tap and then itself.
    auto handle = std::make_shared<platform::ListenerHandle>();
    // The listener sits on the inner clickable, so it holds the outer button weakly and does not
    // prolong its life.
    std::weak_ptr<vess::ui::components::hud::WorldButton> weakButton = button;
    *handle =
        clickable->addEventListener(platform::MouseEvent::CLICK, [weakButton, handle](platform::Event&) {
            if (auto b = weakButton.lock()) {
                // An empty list clears every filter on the button, not just the tutorial's.
                b->setFilters({});
            }
            // The handle is shared because the lambda has to exist before addEventListener returns
            // the value stored in it. Removing it makes the listener fire once.
            handle->remove();
        });
    // Set after the listener is in place, so the glow never exists without its way off.
    button->setFilters({vess::ui::UIFilters::TUTORIAL_FILTER()});
    endStep();
}

} // namespace vess::tutorial::tutorialActions::highlightActions
