#include "vess/device/ExitConfirmation.h"

#include "platform/display/NativeApplication.h"
#include "platform/display/Stage.h"
#include "r51core/Game.h"

namespace vess::device {

namespace {

// The launch parameters' text, or `fallback`: the offline set carries none of the four texts, and
// an alert without labels could not be answered.
std::string launchText(const char* key, const char* fallback) {
    if (r51core::Game::flashVarsInited()) {
        const auto v = r51core::Game::getFlashVars().get(key);
        if (!v.isNullish() && !v.asString().empty()) {
            return v.asString();
        }
    }
    return fallback;
}

} // namespace

void ExitConfirmation::toggle() {
    if (isExitConfirm_) {
        close();
        return;
    }
    isExitConfirm_ = true;
    savedMouseChildren_ = stage_.mouseChildren();
    stage_.setMouseChildren(true);
    alert_.show(launchText(TITLE_KEY, "Exit"), launchText(MESSAGE_KEY, "Do you want to leave the game?"),
                launchText(YES_KEY, "Yes"), launchText(NO_KEY, "No"),
                [this](int button) { onButton(button); });
}

void ExitConfirmation::close() {
    if (!isExitConfirm_) {
        return;
    }
    stage_.setMouseChildren(savedMouseChildren_);
    isExitConfirm_ = false;
    try {
        alert_.close();
    } catch (...) {
        // As every close from the back key: a popup that fails to go leaves nothing to undo.
    }
}

void ExitConfirmation::onButton(int button) {
    if (button == 0) {
        forceGameClose();
    } else {
        close();
    }
}

void ExitConfirmation::forceGameClose() {
    platform::NativeApplication::instance().exit();
}

} // namespace vess::device
