/*
 * Chains the zoom-out, the circle and the find of the first listed object through callbacks.
 * startStep turns stage input off and asks for the full scene; onZoomedOut turns input back on and
 * calls circleWhenFindable, which either draws the circle or waits on the tile and runs again. The
 * object is looked up afresh on each try, since the list can change while the step waits. onReset
 * may arrive between any two of these stages, so it undoes only what has been reached.
 */
#include "vess/tutorial/tutorialActions/highlightActions/HighlightFirstSceneObjectAction.h"

#include <sstream>
#include <utility>

#include "platform/core/DebugOutput.h"
#include "platform/display/DisplayObject.h"
#include "platform/gpu/DisplayObject.h"
#include "r51core/utils/MiscUtils.h"
#include "vess/HOG/UIEventHandlers/HogBaseUIEventHandler.h"
#include "vess/HOG/effects/MagnifyingGlassAnimator.h"
#include "vess/HOG/helper/BasePinchZoomHelper.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/HOG/managers/HogScenePlay.h"
#include "vess/tutorial/tutorialActions/highlightActions/HiddenObjectTarget.h"

namespace vess::tutorial::tutorialActions::highlightActions {

void HighlightFirstSceneObjectAction::startStep() {
    auto* input = HOG::managers::HogManager::instance().scenePlay().inputHandler();
    if (input == nullptr || !HiddenObjectTarget::firstListedObject()) {
        // Nothing listed to circle: waiting would leave the player with no tap that counts.
        platform::trace("highlight_first_object: no listed object in a running scene; the step ends");
        endStep();
        return;
    }
    r51core::utils::MiscUtils::disableStage();
    // Raised before the zoom is asked for, so the callback finds it set even if the zoom finishes
    // within the call.
    zooming_ = true;
    // The zoom callback holds the step weakly: a zoom still running does not keep it alive, and
    // once the step is gone the callback does nothing.
    std::weak_ptr<TutorialBaseAction> weak = weak_from_this();
    input->pinchZoomHelper().toggleFullScene([weak] {
        if (auto self = weak.lock()) {
            static_cast<HighlightFirstSceneObjectAction&>(*self).onZoomedOut();
        }
    });
}

void HighlightFirstSceneObjectAction::onZoomedOut() {
    // Whichever comes first, this callback or a reset, takes the flag and enables the stage; the
    // other then reads false. So one disableStage is answered by one enableStage, and a zoom that
    // ends after a reset draws no circle.
    if (!std::exchange(zooming_, false)) {
        return;
    }
    r51core::utils::MiscUtils::enableStage();
    circleWhenFindable();
}

void HighlightFirstSceneObjectAction::circleWhenFindable() {
    object_ = HiddenObjectTarget::firstListedObject();
    if (!object_) {
        tileWait_.reset();
        platform::trace("highlight_first_object: the listed object went during the zoom-out; the step ends");
        endStep();
        return;
    }
    // On false the step stays open, and a later try starts again from the top of this method,
    // lookup included, so the circle may land on another object than the one seen now.
    if (!HiddenObjectTarget::findableOrRetry(*object_, tileWait_, *this,
                                             &HighlightFirstSceneObjectAction::circleWhenFindable)) {
        return;
    }
    const auto circle = HiddenObjectTarget::circleOf(*object_);
    tile_ = HiddenObjectTarget::tileOf(object_->name());
    HiddenObjectTarget::glow(tile_.get(), true);
    sparkle_ = HOG::effects::MagnifyingGlassAnimator::start(object_, circle.centre, SPARKLE_SECONDS);
    std::ostringstream info;
    info << "hidden bounds: (x=" << circle.origin.x << ", y=" << circle.origin.y << "), " << circle.radius;
    showCircle(circle.centre, circle.radius, OVERLAY_ALPHA, HiddenObjectTarget::arrowSideOf(*object_),
               stepPadding(), info.str());
}

void HighlightFirstSceneObjectAction::onUIClicked() {
    HiddenObjectTarget::select(object_);
    endStep();
}

// The early ends in startStep and circleWhenFindable come through here as well as the tap, so the
// hint arrow is activated even when no circle was shown.
void HighlightFirstSceneObjectAction::endStep(platform::Event* event) {
    // The tutorial's scene manager starts its idle hint timer here; the normal one does nothing.
    HOG::managers::HogManager::instance().activateHintArrow();
    CircleCutHighlightAction::endStep(event);
}

void HighlightFirstSceneObjectAction::onReset(platform::Event* event) {
    // The wait goes first, so a vanishing tile cannot start a new circle while the rest is taken
    // down.
    tileWait_.reset();
    if (std::exchange(zooming_, false)) {
        r51core::utils::MiscUtils::enableStage();
    }
    if (auto sparkle = std::exchange(sparkle_, nullptr)) {
        sparkle->stopParticleEffect();
    }
    HiddenObjectTarget::glow(std::exchange(tile_, nullptr).get(), false);
    CircleCutHighlightAction::onReset(event);
}

} // namespace vess::tutorial::tutorialActions::highlightActions
