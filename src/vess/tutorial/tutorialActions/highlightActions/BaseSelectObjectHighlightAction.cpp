/*
 * Circles one hidden object of the scene and makes the tap on it count as the find. The start
 * chooses a target and waits on tileWait_ until that target can be found, choosing again at each
 * retry; only then does it lock the idle timer and hand over to the base class. The tap and the
 * reset both take down glow, sparkle and timer lock, and either may run after the other.
 */
#include "vess/tutorial/tutorialActions/highlightActions/BaseSelectObjectHighlightAction.h"

#include <sstream>
#include <utility>

#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "platform/display/DisplayObject.h"
#include "platform/gpu/DisplayObject.h"
#include "vess/HOG/controllers/HintController.h"
#include "vess/HOG/effects/MagnifyingGlassAnimator.h"
#include "vess/tutorial/tutorialActions/highlightActions/HiddenObjectTarget.h"

namespace vess::tutorial::tutorialActions::highlightActions {

void BaseSelectObjectHighlightAction::startStep() {
    circleWhenFindable();
}

void BaseSelectObjectHighlightAction::circleWhenFindable() {
    chooseTarget();
    if (!_hiddenObject) {
        // No retry may call back into a step that is about to end.
        tileWait_.reset();
        // An empty object list, or no special tile outside a special-object scene: a circle of
        // nothing would leave the player with no tap that counts.
        platform::trace("BaseSelectObjectHighlightAction: \"" + _actionType +
                        "\" finds no object to circle; the step ends");
        endStep();
        return;
    }
    // False means the target cannot be found yet: tileWait_ then waits to call this method again,
    // and nothing has been locked or drawn.
    if (!HiddenObjectTarget::findableOrRetry(*_hiddenObject, tileWait_, *this,
                                             &BaseSelectObjectHighlightAction::circleWhenFindable)) {
        return;
    }
    if (auto* hints = HiddenObjectTarget::hints()) {
        hints->lockIdleTimer();
        // Set only when a hint controller was there to lock, so that the release matches a lock
        // really taken.
        locked_ = true;
    }
    CircleCutHighlightAction::startStep();
}

// Object first, then tile; a member whose object depends on its tile can override this to turn the
// order round.
void BaseSelectObjectHighlightAction::chooseTarget() {
    setHiddenObject();
    setHudTile();
}

// Throws instead of leaving the object null, which would look like a scene with nothing to circle
// and quietly end the step.
void BaseSelectObjectHighlightAction::setHiddenObject() {
    throw platform::Error("Error - > Abstract function. Override in child class");
}

void BaseSelectObjectHighlightAction::setHudTile() {
    throw platform::Error("Error - > Abstract function. Override in child class");
}

void BaseSelectObjectHighlightAction::createCircleCutSprite() {
    const auto circle = HiddenObjectTarget::circleOf(*_hiddenObject);
    _goldenCircle =
        HOG::effects::MagnifyingGlassAnimator::start(_hiddenObject, circle.centre, SPARKLE_SECONDS);
    std::ostringstream info;
    info << "hidden bounds: (x=" << circle.origin.x << ", y=" << circle.origin.y << "), " << circle.radius;
    showCircle(circle.centre, circle.radius, 0, info.str());
}

void BaseSelectObjectHighlightAction::onUIClicked() {
    HiddenObjectTarget::glow(_hudTile.get(), false);
    HiddenObjectTarget::select(_hiddenObject);
    // The exchange empties the member before the stop, so a reset after the tap finds no sparkle
    // to stop again.
    if (auto sparkle = std::exchange(_goldenCircle, nullptr)) {
        sparkle->stopParticleEffect();
    }
    releaseIdleTimer();
    endStep();
}

void BaseSelectObjectHighlightAction::releaseIdleTimer() {
    // Reads and clears the flag in one go: the first call after a lock releases it, a second one
    // returns here.
    if (!std::exchange(locked_, false)) {
        return;
    }
    if (auto* hints = HiddenObjectTarget::hints()) {
        hints->releaseIdleTimer();
    }
}

void BaseSelectObjectHighlightAction::onReset(platform::Event* event) {
    // Dropped first, so that a tile vanishing during or after the reset cannot start the circle
    // again.
    tileWait_.reset();
    if (auto sparkle = std::exchange(_goldenCircle, nullptr)) {
        sparkle->stopParticleEffect();
    }
    HiddenObjectTarget::glow(_hudTile.get(), false);
    // Left locked, the scene would never show its idle hint again.
    releaseIdleTimer();
    CircleCutHighlightAction::onReset(event);
}

} // namespace vess::tutorial::tutorialActions::highlightActions
