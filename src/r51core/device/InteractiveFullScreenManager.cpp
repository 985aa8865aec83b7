/*
 * Moves the stage between display states by asking for one, reading it back and falling back when
 * it was not taken. The public methods share no state of their own; the stage from StageReference
 * holds it, and without a stage the state reads as normal.
 */
#include "r51core/device/InteractiveFullScreenManager.h"

#include "r51core/device/StageReference.h"

namespace r51core::device {

namespace {
const char* NORMAL = "normal";
const char* FULL_SCREEN = "fullScreen";
const char* FULL_SCREEN_INTERACTIVE = "fullScreenInteractive";

// Asks the stage for a state; a refusal (an error from the runtime) is answered with false.
bool request(const char* state) {
    platform::Stage* stage = StageReference::stage();
    if (stage == nullptr) {
        return false;
    }
    try {
        stage->setDisplayState(state);
        // Reading the state back catches a request the stage ignored without throwing.
        return stage->displayState() == state;
    } catch (const std::exception&) {
        return false;
    }
}

std::string current() {
    platform::Stage* stage = StageReference::stage();
    return stage ? stage->displayState() : std::string(NORMAL);
}
} // namespace

std::string InteractiveFullScreenManager::enterInteractiveFullScreen() {
    // The second request runs only if the first fails, so plain full screen is the fallback before
    // normal.
    if (!request(FULL_SCREEN_INTERACTIVE) && !request(FULL_SCREEN)) {
        request(NORMAL);
    }
    return current();
}

std::string InteractiveFullScreenManager::enterFullScreen() {
    if (!request(FULL_SCREEN)) {
        request(NORMAL);
    }
    return current();
}

std::string InteractiveFullScreenManager::exitFullScreen() {
    if (!request(NORMAL)) {
        request(NORMAL);
    }
    return NORMAL;
}

std::string InteractiveFullScreenManager::toggleFullScreen(bool requestKeyboard) {
    std::string state = current();
    if (state == FULL_SCREEN || state == FULL_SCREEN_INTERACTIVE) {
        return exitFullScreen();
    }
    return requestKeyboard ? enterInteractiveFullScreen() : enterFullScreen();
}

} // namespace r51core::device
