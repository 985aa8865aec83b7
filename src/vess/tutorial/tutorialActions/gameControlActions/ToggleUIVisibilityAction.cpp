/*
 * Maps the step's "name" to one part of the HUD or of the scene's top bar and its "visible" value
 * to a show or hide call on that part. A part that does not exist at the moment is skipped and the
 * step still ends. Hiding the whole world HUD is the one request that can outlast the step: the
 * action then stays alive through its own listener until the display reports ready.
 */
#include "vess/tutorial/tutorialActions/gameControlActions/ToggleUIVisibilityAction.h"

#include <memory>
#include <string>

#include "r51core/managers/GlobalEventManager.h"
#include "vess/HOG/ui/hud/BaseHOGSceneTopHudShared.h"
#include "vess/tutorial/tutorialActions/gameControlActions/SceneParts.h"
#include "vess/tutorial/tutorialActions/gameControlActions/StepFlags.h"
#include "vess/ui/components/hud/MiscIconsColumn.h"
#include "vess/ui/components/hud/ToDavaveButton.h"
#include "vess/ui/components/hud/core/MenuComponent.h"
#include "vess/ui/hog/BaseObjectListLayOut.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/huds/WorldHudUISprite.h"

namespace vess::tutorial::tutorialActions::gameControlActions {

namespace {

using vess::ui::huds::WorldHUD;
using vess::ui::huds::WorldHudUISprite;

// The pointer is borrowed from the HUD, for use within the current call; it is null with no HUD or
// no sprite.
WorldHudUISprite* hudSprite() {
    return WorldHUD::isInstantiated() ? WorldHUD::instance()->worldHudSprite().get() : nullptr;
}

} // namespace

// Static and free of members, because the ready handler calls it after giving up its hold on the
// action.
void ToggleUIVisibilityAction::hideWorldHud() {
    if (!WorldHUD::isInstantiated()) {
        return;
    }
    auto hud = WorldHUD::instance();
    if (auto* sprite = hud->worldHudSprite().get()) {
        sprite->disableMouse();
        sprite->hide(true);
    }
    hud->setEnabled(false);
}

void ToggleUIVisibilityAction::showWorldHud() {
    if (!WorldHUD::isInstantiated()) {
        return;
    }
    auto hud = WorldHUD::instance();
    auto* sprite = hud->worldHudSprite().get();
    // Showing the HUD puts this one button away, invisible and disabled, before the HUD itself is
    // switched on.
    if (sprite != nullptr && sprite->davaveButton()) {
        sprite->davaveButton()->setVisible(false);
        sprite->davaveButton()->setEnabled(false);
    }
    hud->setEnabled(true);
    // A display whose parts have not come yet has nothing to slide in; it shows once they have.
    if (sprite != nullptr && hud->displayReady()) {
        // Marked hidden first, so that the slide-in runs whatever the display thinks it shows.
        sprite->_hidden = true;
        sprite->show(true);
    }
}

void ToggleUIVisibilityAction::startStep() {
    const std::string name = _stepsVO.data("name");
    const auto visible = StepFlags::asNumber(_stepsVO, "visible");
    // A missing value must not read as 0: "0" gives hide, while "1", "2" or no value at all gives
    // show.
    const bool hide = visible && *visible == 0;
    auto* sprite = hudSprite();
    if (name == WORLD_HUD) {
        // Showing can run at once in any state, since showWorldHud checks what exists; hiding has
        // to wait for a ready display.
        if (!hide) {
            showWorldHud();
        } else if (WorldHUD::isInstantiated() && WorldHUD::instance()->displayReady()) {
            hideWorldHud();
        } else {
            // The strong reference is deliberate: the step ends below while hudReady_ is still
            // waiting, and with a weak one the listener could go away together with the action.
            // The action holds the listener and the listener holds the action until the event
            // arrives and opens that circle.
            auto self = shared_from_this();
            hudReady_ = r51core::managers::GlobalEventManager::instance().addEventListener(
                WorldHudUISprite::ALL_READY, [self](platform::Event&) {
                    auto& action = static_cast<ToggleUIVisibilityAction&>(*self);
                    // Dropping the registration drops this handler: nothing of it runs after.
                    auto keep = std::move(action.hudReady_);
                    keep.reset();
                    // Nothing captured may be used from here on, as the captures went with the
                    // handler.
                    hideWorldHud();
                });
        }
    } else if (name == CRAFT_BTN || name == SOCIAL_BTN) {
        if (sprite != nullptr && sprite->menuComponent()) {
            name == CRAFT_BTN ? sprite->menuComponent()->setCraftButtonVisibility(!hide)
                              : sprite->menuComponent()->setSocialButtonVisibility(!hide);
        }
    } else if (name == DISABLE_HUD_UI) {
        if (sprite != nullptr) {
            // Here "visible" governs input and not looks: 0 takes the mouse from the HUD, any
            // other value gives it back.
            hide ? sprite->disableMouse() : sprite->enableMouse();
        }
    } else if (name == SCENE_TILE) {
        if (auto* top = SceneParts::topHud(); top != nullptr && top->objListLayOut()) {
            top->objListLayOut()->setVisible(!hide);
        }
    } else if (name == WORLD_NAV_BUTTONS) {
        if (sprite != nullptr) {
            hide ? sprite->hideRightNavButton() : sprite->enableWorldButton();
        }
    } else if (name == KINGDOM_BTN) {
        // Only showing is handled for this button; a request to hide it changes nothing.
        if (sprite != nullptr && !hide) {
            sprite->enableKingdomBtn();
        }
    } else if (name == RIGHT_ICONS) {
        if (sprite != nullptr && sprite->rightIconPanel()) {
            sprite->rightIconPanel()->setVisible(!hide);
        }
    }
    // An unknown name, an absent part and a hide that is still waiting all arrive here, so the
    // tutorial is not held up.
    endStep();
}

} // namespace vess::tutorial::tutorialActions::gameControlActions
