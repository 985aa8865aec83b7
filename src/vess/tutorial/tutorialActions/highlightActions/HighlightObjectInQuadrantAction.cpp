/*
 * Circles the first listed object at the current zoom, with no zoom-out first, and treats the tap
 * on the circle as the find. circleWhenFindable does the work and may run several times while it
 * waits for the object's tile. Unlike the first-object step, this one builds and owns its overlay
 * itself, so onReset has to take it down along with the sparkle, the glow and the wait.
 */
#include "vess/tutorial/tutorialActions/highlightActions/HighlightObjectInQuadrantAction.h"

#include <sstream>
#include <utility>

#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "platform/display/DisplayObject.h"
#include "platform/gpu/DisplayObject.h"
#include "r51core/device/StageReference.h"
#include "vess/HOG/effects/MagnifyingGlassAnimator.h"
#include "vess/tutorial/tutorialActions/highlightActions/HiddenObjectTarget.h"
#include "vess/tutorial/tutorialActions/highlightActions/base/HighlightBaseAction.h"
#include "vess/tutorial/ui/highlightUI/CircleCutHighlightUI.h"

namespace vess::tutorial::tutorialActions::highlightActions {

void HighlightObjectInQuadrantAction::startStep() {
    circleWhenFindable();
}

void HighlightObjectInQuadrantAction::circleWhenFindable() {
    object_ = HiddenObjectTarget::firstListedObject();
    if (!object_) {
        tileWait_.reset();
        platform::trace("highlight_object_in_quadrant: no listed object in a running scene; the step ends");
        endStep();
        return;
    }
    if (!HiddenObjectTarget::findableOrRetry(*object_, tileWait_, *this,
                                             &HighlightObjectInQuadrantAction::circleWhenFindable)) {
        return;
    }
    // The scene zoom is passed in because the scene may still be zoomed into a quadrant here; the
    // first-object step has zoomed out by this point and passes none.
    const auto circle =
        HiddenObjectTarget::circleOf(*object_, r51core::device::StageReference::sceneUIscale());
    std::ostringstream info;
    info << "hidden bounds: (x=" << circle.origin.x << ", y=" << circle.origin.y << "), " << circle.radius;
    // The step owns the overlay, so a strong pointer in the overlay's tap callback could make the
    // two keep each other alive.
    std::weak_ptr<TutorialBaseAction> weak = weak_from_this();
    try {
        overlay_ = ui::highlightUI::CircleCutHighlightUI::make(
            circle.centre, circle.radius,
            [weak] {
                if (auto self = weak.lock()) {
                    static_cast<HighlightObjectInQuadrantAction&>(*self).onUIClicked();
                }
            },
            OVERLAY_ALPHA, HiddenObjectTarget::arrowSideOf(*object_),
            base::HighlightBaseAction::toNumber(_stepsVO.action_data.contains("padding")
                                                    ? std::optional<std::string>(_stepsVO.data("padding"))
                                                    : std::nullopt),
            info.str());
    } catch (const platform::Error& e) {
        // An object without a size on the stage: no circle can be tapped.
        platform::trace("highlight_object_in_quadrant: " + e.message() + "; the step ends");
        endStep();
        return;
    }
    // Glow and sparkle start only once the overlay exists, so the failure path above ends the step
    // with neither of them running.
    tile_ = HiddenObjectTarget::tileOf(object_->name());
    HiddenObjectTarget::glow(tile_.get(), true);
    sparkle_ = HOG::effects::MagnifyingGlassAnimator::start(object_, circle.centre, SPARKLE_SECONDS);
}

void HighlightObjectInQuadrantAction::onUIClicked() {
    HiddenObjectTarget::select(object_);
    endStep();
}

void HighlightObjectInQuadrantAction::onReset(platform::Event* event) {
    // Ends the wait before the visuals go, so no retry can build a new overlay during the reset.
    tileWait_.reset();
    if (auto sparkle = std::exchange(sparkle_, nullptr)) {
        sparkle->stopParticleEffect();
    }
    HiddenObjectTarget::glow(std::exchange(tile_, nullptr).get(), false);
    // The member is emptied before the overlay is touched, so a second reset skips this block. The
    // click listener goes before the overlay leaves its layer, so a tap can no longer reach
    // onUIClicked.
    if (auto overlay = std::exchange(overlay_, nullptr)) {
        overlay->removeClickListener();
        overlay->removeFromLayer();
    }
    TutorialBaseAction::onReset(event);
}

} // namespace vess::tutorial::tutorialActions::highlightActions
