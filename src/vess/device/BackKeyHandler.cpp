/*
 * Turns a key-down on the stage into at most one reaction to the back key. The key-down handler
 * filters and consumes the event, then a chain of checks runs in a fixed order: tutorial, loading
 * overlay, top popup, running scene, exit confirmation. The first check that applies ends the
 * chain, so a later one is reached only when those before it let the key pass.
 */
#include "vess/device/BackKeyHandler.h"

#include "platform/display/Keyboard.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"
#include "r51core/popups/Popup.h"
#include "r51core/popups/PopupManager.h"

namespace vess::device {

BackKeyHandler::BackKeyHandler(platform::Stage& stage, IBackKeyContext& context, ExitConfirmation& exit)
    : context_(context), exit_(exit) {
    keys_ = stage.addEventListener(platform::KeyboardEvent::KEY_DOWN, [this](platform::Event& e) {
        if (auto* key = dynamic_cast<platform::KeyboardEvent*>(&e)) {
            onKeyDown(*key);
        }
    });
}

void BackKeyHandler::onKeyDown(platform::KeyboardEvent& e) {
    if (e.keyCode != platform::Keyboard::BACK) {
        return;
    }
    // The runtime's default would leave the application.
    e.preventDefault();
    handleBackKey();
}

void BackKeyHandler::handleBackKey() {
    if (context_.isTutorialPlaying()) {
        return;
    }
    if (!context_.isLoadingOverlayHidden()) {
        return;
    }
    // Whatever its kind, a staged popup ends the handling here, so the scene below is asked only
    // when the queue gives no popup.
    const auto popup = r51core::popups::PopupManager::instance().lastStagedPopup();
    if (popup) {
        switch (context_.kindOf(popup)) {
        case StagedPopupKind::PagedFullScreen:
            // With a view shown, a history of 3 goes back one page, while a history of 1 or 0 has
            // nothing to go back to and closes the popup. Without a view the key toggles the exit
            // confirmation.
            if (!context_.pagedPopupHasView(popup)) {
                exit_.toggle();
            } else if (context_.pagedPopupHistoryLength(popup) > 1) {
                context_.showLastView(popup);
            } else {
                closeFromBackKey(popup);
            }
            return;
        case StagedPopupKind::GamePopup:
            if (context_.closableByBackKey(popup)) {
                closeFromBackKey(popup);
                if (context_.checkSceneRunning()) {
                    context_.resumeSceneAndroid();
                }
            } else {
                exit_.toggle();
            }
            return;
        case StagedPopupKind::Other:
            return;
        }
        return;
    }
    // The order of the operands matters: exitSceneAndroid() acts as well as answers, so it must
    // not run before the first tutorial is played. When it returns false, no scene took the key
    // and the exit confirmation is toggled instead.
    if (context_.isFirstTutorialPlayed() && context_.exitSceneAndroid()) {
        return;
    }
    exit_.toggle();
}

void BackKeyHandler::closeFromBackKey(const IBackKeyContext::PopupPtr& popup) {
    try {
        // A tap landing on the popup while it goes must not reach it.
        if (auto display = popup->display()) {
            display->setMouseEnabled(false);
            display->setMouseChildren(false);
        }
        r51core::popups::PopupManager::instance().killPopup(popup);
    } catch (...) {
        // A popup that fails to close leaves the back key without further effect.
    }
}

} // namespace vess::device
