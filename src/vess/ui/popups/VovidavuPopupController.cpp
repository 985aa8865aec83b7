/*
 * Carries the player from the hint's button to the hub through a chain of callbacks: click, world
 * map shown, button ready, highlight, tap. Between steps the flow lives in the shared pending
 * flag, the readiness listener and the highlight's take-down function. Both a new click and
 * endFlow clear all three, so two flows cannot run side by side.
 */
#include "vess/ui/popups/VovidavuPopupController.h"

#include <utility>

#include "platform/core/DebugOutput.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/popups/PopupManager.h"
#include "vess/managers/IdlePopupManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/ui/components/hud/ToDavaveButton.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/huds/WorldHudUISprite.h"

namespace vess::ui::popups {

namespace {

managers::islands::UserIslandManager& islands() {
    return managers::islands::UserIslandManager::instance();
}

// Gives null when the HUD, its sprite or the button is not there yet, so callers must test the
// result.
std::shared_ptr<components::hud::ToDavaveButton> hubButton() {
    if (!huds::WorldHUD::isInstantiated()) {
        return nullptr;
    }
    const auto& sprite = huds::WorldHUD::instance()->worldHudSprite();
    return sprite ? sprite->davaveButton() : nullptr;
}

} // namespace

bool VovidavuPopupController::onWorldMap() {
    const auto& island = islands().getActiveIsland();
    // No active island counts as the world map, just like the explicit world key.
    return !island || *island == WORLD;
}

bool VovidavuPopupController::inScene() {
    if (!huds::WorldHUD::isInstantiated()) {
        return false;
    }
    const auto& mode = huds::WorldHUD::instance()->viewMode();
    return mode && *mode == HOG_VIEW;
}

void VovidavuPopupController::leaveSceneIfPlaying() {
    if (!inScene()) {
        return;
    }
    if (sceneExit_) {
        sceneExit_();
    } else {
        platform::trace("VovidavuPopupController: no way to leave the running scene");
    }
}

void VovidavuPopupController::onShowMeClicked(platform::Event*) {
    r51core::popups::PopupManager::instance().killActivePopups();
    // A flow already under way is replaced by this one.
    buttonReady_ = platform::ScopedListener();
    if (worldShownPending_) {
        *worldShownPending_ = false;
    }
    stopHubHighlight();
    managers::IdlePopupManager::instance().setLockTimer(true);
    if (inScene()) {
        leaveSceneIfPlaying();
        // Remembered for onWorldShown, which then highlights the button without waiting for its
        // ready event.
        hogMode_ = true;
    }
    const auto& island = islands().getActiveIsland();
    if (island && *island == HUB) {
        releaseLock();
        return;
    }
    if (onWorldMap()) {
        highlightHubButton();
        return;
    }
    if (huds::WorldHUD::isInstantiated()) {
        if (const auto& sprite = huds::WorldHUD::instance()->worldHudSprite()) {
            sprite->hideTiles();
        }
    }
    // Each flow has its own flag, and its callback holds that same flag. After two clicks the map
    // may run two callbacks, but the first finds its flag false and does nothing; only the second
    // goes on.
    auto pending = std::make_shared<bool>(true);
    worldShownPending_ = pending;
    // The callback is added before the switch is asked for, so the map cannot be shown unnoticed
    // in between.
    if (const auto& map = islands().worldMap()) {
        map->addShownCallback([this, pending] {
            if (*pending) {
                *pending = false;
                onWorldShown();
            }
        });
    }
    (void)islands().switchToWorldView();
}

void VovidavuPopupController::onWorldShown() {
    const auto button = hubButton();
    if ((button && button->btnReady) || hogMode_) {
        highlightHubButton();
        return;
    }
    buttonReady_ = r51core::managers::GlobalEventManager::instance().addEventListener(
        DAVAVE_BUTTON_READY, [this](platform::Event&) { highlightHubButton(); });
}

void VovidavuPopupController::highlightHubButton() {
    r51core::popups::PopupManager::instance().killActivePopups();
    if (!onWorldMap()) {
        // A readiness listener already registered stays, for the next showing on the world map.
        return;
    }
    // This may run inside that listener's own callback; dropping it here makes the wait one-shot.
    buttonReady_ = platform::ScopedListener();
    stopHubHighlight();
    if (!hubHighlightStarter_) {
        platform::trace(
            "VovidavuPopupController: no highlight of the hub button was handed in; the flow ends");
        hogMode_ = false;
        releaseLock();
        return;
    }
    stopHubHighlight_ = hubHighlightStarter_();
    // An empty function means that no highlight stands, so no tap can follow and the lock has to
    // be released here.
    if (!stopHubHighlight_) {
        platform::trace("VovidavuPopupController: the hub button's highlight showed nothing; the flow ends");
        hogMode_ = false;
        releaseLock();
    }
}

void VovidavuPopupController::onClicked() {
    // The highlight took itself down before calling here.
    stopHubHighlight_ = nullptr;
    hogMode_ = false;
    (void)islands().switchToIslandView(std::string(HUB));
    // The lock is released only after the switch to the hub has been requested.
    releaseLock();
}

void VovidavuPopupController::releaseLock() {
    if (managers::IdlePopupManager::isInstantiated()) {
        managers::IdlePopupManager::instance().setLockTimer(false);
    }
}

void VovidavuPopupController::endFlow() {
    buttonReady_ = platform::ScopedListener();
    if (worldShownPending_) {
        *worldShownPending_ = false;
    }
    stopHubHighlight();
    hogMode_ = false;
    releaseLock();
}

void VovidavuPopupController::stopHubHighlight() {
    // The member is emptied before the call, so a stop function that calls back into the
    // controller finds nothing left to take down.
    if (auto stop = std::exchange(stopHubHighlight_, nullptr)) {
        stop();
    }
}

} // namespace vess::ui::popups
