/*
 * Runs one hint from tap to end: the tap hides the others, zooms out if needed, starts the mode,
 * and a timer or the end of the module closes it. Disabling and enabling go as events over the
 * global bus, where HintController listens, so a hint does not touch the button itself. Two main
 * loop tasks carry the state, the hint timer and the start delayed by a zoom-out, and an id of 0
 * means that the task is not pending.
 */
#include "vess/HOG/controllers/BaseHint.h"

#include "backend/seams/SeamRegistry.h"
#include "platform/display/Sprite.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/HOG/controllers/HintController.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/events/hog/HogEvent.h"
#include "vess/managers/hog/HOGEventManager.h"

namespace vess::HOG::controllers {

namespace {

void sendToAllHints(const char* type) {
    platform::Event event(type);
    r51core::managers::GlobalEventManager::instance().dispatchEvent(event);
}
} // namespace

BaseHint::BaseHint(HintController& controller, std::shared_ptr<platform::Sprite> holder, std::string hintKey,
                   std::int32_t hintDurationMSec)
    : controller_(controller), parentSprite_(std::move(holder)), hintKey_(std::move(hintKey)),
      hintDurationMSec_(hintDurationMSec) {}

// Both tasks and the listener capture this, so none may outlive the hint.
BaseHint::~BaseHint() {
    stopHintTimer();
    cancelPendingStart();
    moduleEnded_.remove();
}

void BaseHint::onClicked() {
    controller_.resetIdleTimer();
    controller_.removeIdleArrow();
    controller_.hideHints();
    currObjList_ = listedObjects();
    sendToAllHints(HintController::DISABLE_ALL_HINTS);
    auto* camera = controller_.camera();
    if (camera && camera->isZoomed()) {
        // On phones the zoom-out refills the list from the whole scene; pick from that one.
        camera->toggleFullScene();
        currObjList_ = listedObjects();
        if (!currObjList_.empty()) {
            // A second tap during the wait replaces the first start, so the hint is counted and
            // started once.
            cancelPendingStart();
            pendingStart_ = platform::MainLoop::instance().callAfter(ZOOM_OUT_DELAY_MS, [this] {
                pendingStart_ = 0;
                startHintMode();
            });
        }
    } else if (!currObjList_.empty()) {
        startHintMode();
    }
    controller_.restartIdleTimer();
}

void BaseHint::startHintMode() {
    countHintUsed();
    stopHintTimer();
    // The hint's duration and the button's cool-down start together but run apart; HintController
    // waits for both before it enables the button.
    hintTimer_ = platform::MainLoop::instance().callAfter(hintDurationMSec_, [this] { onHintTimer(); });
    controller_.startCoolDownAnimation();
    if (auto* camera = controller_.camera()) {
        camera->setCameraHintMode(true);
    }
    // The listener stays after a hint ends, so a second hint in the same module must not add
    // another.
    if (!moduleEnded_.active()) {
        moduleEnded_ = vess::managers::hog::HOGEventManager::instance().addEventListener(
            events::hog::HogEvent::MODULE_ENDED, [this](platform::Event&) { onModuleEnded(); });
    }
}

BaseHint::Candidates BaseHint::listedObjects() const {
    return managers::HogManager::instance().currObjects();
}

void BaseHint::countHintUsed() {
    managers::HogManager::instance().addToHintsUsedCount();
}

void BaseHint::onHintTimer() {
    // The task has already run, so its id is forgotten before endHintMode() gets to
    // stopHintTimer().
    hintTimer_ = 0;
    endHintMode();
}

void BaseHint::endHintMode() {
    if (auto* camera = controller_.camera()) {
        camera->setCameraHintMode(false);
    }
    sendToAllHints(HintController::ENABLE_ALL_HINTS);
    stopHintTimer();
}

void BaseHint::onModuleEnded() {
    // The tick still pending is not cancelled; with the count at its total, it finishes the
    // cool-down instead of drawing another step.
    controller_.setHintTick();
    controller_.stopCoolDownAnimation();
    cancelPendingStart();
    endHintMode();
    moduleEnded_.remove();
}

void BaseHint::cleanUp() {
    stopHintTimer();
    // A find during the wait for the zoom-out ends the hint before it starts.
    cancelPendingStart();
}

void BaseHint::stopHintTimer() {
    if (hintTimer_ != 0) {
        platform::MainLoop::instance().cancel(hintTimer_);
        hintTimer_ = 0;
    }
}

void BaseHint::cancelPendingStart() {
    if (pendingStart_ != 0) {
        platform::MainLoop::instance().cancel(pendingStart_);
        pendingStart_ = 0;
    }
}

} // namespace vess::HOG::controllers
