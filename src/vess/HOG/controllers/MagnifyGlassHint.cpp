/*
 * Runs one hint at a time: picks a random object from the current list, puts a sparkle ring around
 * its centre on the stage and reports the hint to the tracker. The ring lives in sparkle_, and
 * starting, ending, cleaning up and destroying the hint all pass through disposeMagGlassHint, so a
 * new ring first removes the old one. The button's tap leads to the base class, while the idle
 * arrow is only shown and hidden here.
 */
#include "vess/HOG/controllers/MagnifyGlassHint.h"

#include <algorithm>
#include <cmath>

#include "backend/seams/ITracker.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/core/Random.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/gpu/DisplayObject.h"
#include "platform/gpu/DisplayObjectContainer.h"
#include "platform/gpu/Stage.h"
#include "vess/HOG/effects/MagnifyingGlassAnimator.h"
#include "vess/HOG/managers/HogManager.h"

namespace vess::HOG::controllers {

MagnifyGlassHint::MagnifyGlassHint(HintController& controller, std::shared_ptr<platform::Sprite> holder,
                                   std::string hintKey, std::shared_ptr<platform::Sprite> hintBtn,
                                   std::shared_ptr<platform::DisplayObject> hintIdleArrow,
                                   std::int32_t hintDurationMSec)
    : BaseHint(controller, std::move(holder), std::move(hintKey), hintDurationMSec),
      hintBtn_(std::move(hintBtn)), idleArrow_(std::move(hintIdleArrow)) {
    removeIdleTimerArrow();
    // The member is tested because the parameter was moved from in the initialiser list; without a
    // button the hint has no tap listener.
    if (hintBtn_) {
        buttonTap_ = hintBtn_->addEventListener(platform::MouseEvent::CLICK,
                                                [this](platform::Event&) { onClicked(); });
    }
}

MagnifyGlassHint::~MagnifyGlassHint() {
    // The stage shares ownership of a shown ring, so dropping sparkle_ alone would leave it on the
    // display.
    disposeMagGlassHint();
}

void MagnifyGlassHint::showIdleTimerArrow() {
    if (!idleArrow_) {
        return;
    }
    idleArrow_->setVisible(true);
    // The arrow may be a plain display object; only a movie clip has something to play.
    if (auto* clip = dynamic_cast<platform::MovieClip*>(idleArrow_.get())) {
        clip->play();
    }
}

void MagnifyGlassHint::removeIdleTimerArrow() {
    if (idleArrow_) {
        idleArrow_->setVisible(false);
    }
}

void MagnifyGlassHint::startHintMode() {
    BaseHint::startHintMode();
    // With nothing listed there is neither a ring nor a tracker entry, though the base has already
    // started its hint mode.
    if (currObjList_.empty()) {
        return;
    }
    const auto n = static_cast<double>(currObjList_.size());
    // Scales the random number to an index: 4 objects and 0.6 give floor(2.4) = 2. The min keeps a
    // draw of exactly 1 on the last entry instead of one past the end.
    const auto index =
        std::min(currObjList_.size() - 1,
                 static_cast<std::size_t>(std::floor(n * platform::Random::instance().next())));
    const auto& object = currObjList_[index];
    disposeMagGlassHint();
    if (object->stage() != nullptr && object->parent() != nullptr) {
        // The position is in the parent's coordinates and the size is measured on the stage, so
        // both are brought to stage units before adding: an origin of (100, 50) with bounds 80 by
        // 40 gives the centre (140, 70).
        const auto origin = object->parent()->localToGlobal(platform::Point(object->x(), object->y()));
        const auto onStage = object->getBounds(object->stage());
        const platform::Point centre(origin.x + onStage.width / 2, origin.y + onStage.height / 2);
        // Kept as stated: the ring counts its time in seconds, so it is given the milliseconds
        // less the lead and emits until the end of the hint mode disposes it.
        sparkle_ =
            effects::MagnifyingGlassAnimator::start(object, centre, hintDurationMSec_ - RING_LEAD_MSEC);
    }
    auto& tracker = backend::seams::SeamRegistry::instance().get<backend::seams::ITracker>();
    // The hint is tracked even if the object was off the stage and got no ring.
    if (tracker.isInitialized()) {
        tracker.trackGameAction(managers::HogManager::instance().getCurrentSceneName(), "scene_hint",
                                object->name());
    }
}

void MagnifyGlassHint::endHintMode() {
    disposeMagGlassHint();
    BaseHint::endHintMode();
}

void MagnifyGlassHint::cleanUp() {
    BaseHint::cleanUp();
    // Every find sends "ENABLE_ALL_HINTS" this way, whether or not a hint was running.
    endHintMode();
}

void MagnifyGlassHint::disposeMagGlassHint() {
    if (sparkle_) {
        // Moved to a local so that sparkle_ is already empty while the ring is stopped, and the
        // ring stays alive until the call returns. A second call finds nothing to do.
        auto sparkle = std::move(sparkle_);
        sparkle_.reset();
        sparkle->stopParticleEffect();
    }
}

} // namespace vess::HOG::controllers
