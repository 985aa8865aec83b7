/*
 * Turns touches, pinches, wheel steps and direct calls into the scale and position of one
 * container. Plain zooms go through setScale and plain moves through setContainerAt, while
 * animateZoomAndPosition changes both in one tween; each path that moves the container asks
 * getCorrectedPosition first and reports through onPan. A new move takes the container's running
 * tweens off the juggler before it starts its own. Dragging and pinching need activateDragging,
 * but the wheel and resize are heard from construction on when a runtime stage exists.
 */
#include "vess/screens/base/ZoomDragStage3DScreen.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "backend/seams/SeamRegistry.h"
#include "platform/core/MainLoop.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Multitouch.h"
#include "platform/display/Stage.h"
#include "platform/display/TransformGestureEvent.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/Stage.h"
#include "platform/gpu/TouchEvent.h"
#include "platform/gpu/Transitions.h"
#include "platform/gpu/Tween.h"
#include "r51core/Game.h"
#include "r51core/device/StageReference.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/GlobalGpuEventManager.h"
#include "vess/common/GpuAppSize.h"
#include "vess/events/TutorialEvent.h"
#include "vess/managers/TutorialStatus.h"

namespace vess::screens {

namespace {

using r51core::device::StageReference;

// Gives the first match in the event's own order, so a second finger in the same phase is ignored.
std::optional<platform::gpu::Touch> firstInPhase(const platform::gpu::TouchEvent& e,
                                                 platform::gpu::TouchPhase phase) {
    for (const auto& t : e.touches()) {
        if (t.phase == phase) {
            return t;
        }
    }
    return std::nullopt;
}

// Announces the end of an animated zoom. It reaches no screen: the screen may be gone by then.
void announceTransitionEnd() {
    r51core::managers::GlobalGpuEventManager::instance().dispatchEventWith(
        ZoomDragStage3DScreen::STRUCTURE_TRANSITION_COMPLETED);
    auto& tutorial = vess::managers::TutorialStatus::get();
    // Asked when the delay has run out, so a tutorial that began during the animation is told as
    // well.
    if (tutorial.isTutorialPlaying()) {
        tutorial.bus().dispatchEvent(vess::events::TutorialEvent(
            std::string(ZoomDragStage3DScreen::STRUCTURE_TRANSITION_COMPLETE_TUTORIAL)));
    }
}

} // namespace

ZoomDragStage3DScreen::ZoomDragStage3DScreen(ui::ScreenData type, double minScale, double maxScale,
                                             double htmlScaleFactor, double fsScaleFactor)
    : Stage3DScreen(std::move(type)), minScale_(minScale), maxScale_(maxScale),
      htmlScaleFactor_(htmlScaleFactor), fsScaleFactor_(fsScaleFactor), currentMultiplier_(htmlScaleFactor) {
    myContainer_ = std::make_shared<platform::gpu::Sprite>();
    // Touches are heard at the GPU stage by onTouch, which hands a tap to touched, so the
    // container need not be a touch target.
    myContainer_->setTouchable(false);
    addChild(myContainer_);
    if (auto* stage = StageReference::stage()) {
        resizeListener_ = stage->addEventListener(platform::Event::RESIZE,
                                                  [this](platform::Event& e) { handleScreenResize(&e); });
        fullScreenListener_ =
            stage->addEventListener(platform::Event::FULLSCREEN, [this](platform::Event& e) {
                // The multiplier is brought up to date before the hook runs, so an override of
                // onFullScreenToggle can already use it.
                handleScreenResize(&e);
                onFullScreenToggle(&e);
            });
    }
    // Replaces the multiplier set in the initializer list and starts the wheel listener. Called
    // from a constructor, this runs this class's version even when a subclass overrides it.
    handleScreenResize();
}

ZoomDragStage3DScreen::~ZoomDragStage3DScreen() {
    // The tweens' update callbacks hold a bare `this`, so they must leave the juggler before the
    // screen goes, even if dispose was not called.
    stopContainerTweens();
}

void ZoomDragStage3DScreen::addComponent(const std::shared_ptr<platform::gpu::DisplayObject>& obj,
                                         int index) {
    if (index < 0) {
        myContainer_->addChild(obj);
    } else {
        myContainer_->addChildAt(obj, index);
    }
}

void ZoomDragStage3DScreen::removeComponent(const std::shared_ptr<platform::gpu::DisplayObject>& obj) {
    myContainer_->removeChild(obj);
}

void ZoomDragStage3DScreen::setScale(double value) {
    // The lower limit is applied last and wins if the limits ever cross. Position is left alone
    // here, so the content grows from the container's origin; setZoomScale adds the shift that
    // keeps a point in place.
    currentScale_ = std::max(std::min(value, maxScale_), minScale_);
    myContainer_->setScaleX(currentScale_ * currentMultiplier_);
    myContainer_->setScaleY(currentScale_ * currentMultiplier_);
}

void ZoomDragStage3DScreen::setZoomScale(double factor, double pX, double pY, bool isAnimated) {
    const double target = currentScale_ * factor;
    // One missing coordinate is enough to drop both and use the centre.
    if (std::isnan(pX) || std::isnan(pY)) {
        scratchFocus_ = {common::GpuAppSize::width() * 0.5, common::GpuAppSize::height() * 0.5};
    } else {
        scratchFocus_ = {pX, pY};
    }
    scratchLocal_ = myContainer_->globalToLocal(scratchFocus_);
    // The animated form brings the focus point to the centre of the GPU area; the immediate form
    // below leaves it where it is on the stage.
    if (isAnimated) {
        animateZoomAndPosition(target, scratchLocal_.x, scratchLocal_.y, 0.5);
        return;
    }
    setScale(target);
    // The focus is mapped back after scaling and the drift is panned away. With an unscaled
    // container at x 0, a focus at 100 and a factor of 2, the local point 100 lands at 200, so the
    // container moves by -100. At a zoom limit the drift is nil, yet panBy still runs the
    // correction and onPan.
    scratchBack_ = myContainer_->localToGlobal(scratchLocal_);
    panBy(scratchFocus_.x - scratchBack_.x, scratchFocus_.y - scratchBack_.y);
}

void ZoomDragStage3DScreen::setZoomTo(double target, double pX, double pY, bool isAnimated) {
    // Expressed as a factor so that setZoomScale arrives at the target again; this relies on the
    // current zoom not being zero.
    setZoomScale(target / currentScale_, pX, pY, isAnimated);
}

void ZoomDragStage3DScreen::zoomOutToMinScale() {
    setZoomTo(minScale_);
}

void ZoomDragStage3DScreen::animateZoomAndPosition(double zoomScale, double x, double y, double animateTime) {
    stopContainerTweens();
    // Set to the final zoom at once, so scale() reports the end value during the tween and
    // getCorrectedPosition corrects for the final zoom. setScale is bypassed, so what an override
    // adds to it does not run.
    currentScale_ = std::max(std::min(zoomScale, maxScale_), minScale_);
    // Solves for the offset that puts the point at the centre: with a width of 1000, x 300 and
    // zoom 2, 500 - 600 gives -100, and -100 + 300 × 2 is 500 again.
    const double wantedX = common::GpuAppSize::width() / 2.0 - x * currentScale_;
    const double wantedY = common::GpuAppSize::height() / 2.0 - y * currentScale_;
    const platform::Point p = getCorrectedPosition(wantedX, wantedY);
    const double endX = std::ceil(p.x);
    const double endY = std::ceil(p.y);
    if (auto* clock = juggler()) {
        auto tween = std::make_shared<platform::gpu::Tween>(
            std::static_pointer_cast<platform::gpu::DisplayObject>(myContainer_), animateTime,
            platform::gpu::Transitions::EASE_IN_OUT);
        tween->animate("scaleX", currentScale_).animate("scaleY", currentScale_);
        tween->animate("x", endX).animate("y", endY);
        tween->setOnUpdate([this] { onPan(); });
        clock->add(tween);
    } else {
        // Off every stage nothing would run the tween: the end is shown at once.
        myContainer_->setScale(currentScale_);
        myContainer_->setX(endX);
        myContainer_->setY(endY);
        onPan();
    }
    // Nothing cancels it: a move that cuts this one short does not stop its announcement.
    platform::MainLoop::instance().callAfter(animateTime * 1000 + 200, announceTransitionEnd);
}

void ZoomDragStage3DScreen::handleMouseWheel(double delta) {
    // With a factor of 10, a delta of 3 adds 0.003. The sum may pass a limit here; setScale clamps
    // it and stores the result.
    currentScale_ += htmlScaleFactor_ / 10000 * delta;
    setScale(currentScale_);
}

void ZoomDragStage3DScreen::onStageWheel(platform::MouseEvent& e) {
    currentScale_ += fsScaleFactor_ / 10000 * e.delta;
    setScale(currentScale_);
    e.preventDefault();
}

void ZoomDragStage3DScreen::handleScreenResize(platform::Event* event) {
    auto* stage = StageReference::stage();
    // A null event is a direct call and always goes through.
    if (event != nullptr && event->target() != stage) {
        return;
    }
    if (stage == nullptr) {
        currentMultiplier_ = 1;
        return;
    }
    // The desktop hears the wheel in every display state (see the class comment).
    if (!wheelListener_.active()) {
        wheelListener_ =
            stage->addEventListener(platform::MouseEvent::MOUSE_WHEEL, [this](platform::Event& e) {
                if (auto* me = dynamic_cast<platform::MouseEvent*>(&e)) {
                    onStageWheel(*me);
                }
            });
    }
    // Just the multiplier changes here; the container takes it up at the next setScale.
    currentMultiplier_ = stage->displayState() == "fullScreen" ? StageReference::stageUIscaleX() : 1;
}

void ZoomDragStage3DScreen::activateDragging() {
    // Call this once the screen is on the GPU stage: before that there is no stage to listen to,
    // and dragging stays inactive.
    if (auto* gpuStage = stage()) {
        touchListener_ =
            gpuStage->addEventListener(platform::gpu::TouchEvent::TOUCH, [this](platform::Event& e) {
                if (auto* te = dynamic_cast<platform::gpu::TouchEvent*>(&e)) {
                    onTouch(*te);
                }
            });
    }
    platform::Multitouch::setInputMode(platform::Multitouch::GESTURE);
    if (auto* runtimeStage = StageReference::stage()) {
        gestureListener_ = runtimeStage->addEventListener(
            platform::TransformGestureEvent::GESTURE_ZOOM, [this](platform::Event& e) {
                if (auto* ge = dynamic_cast<platform::TransformGestureEvent*>(&e)) {
                    onZoomGesture(*ge);
                }
            });
    }
}

// Wheel and resize listeners stay on until dispose.
void ZoomDragStage3DScreen::deactivateDragging() {
    touchListener_.reset();
    gestureListener_.reset();
}

void ZoomDragStage3DScreen::onZoomGesture(platform::TransformGestureEvent& e) {
    // A pinch may stretch the axes unequally, but the zoom is uniform, so the mean is used: 1.2
    // and 1.0 give 1.1.
    setZoomScale((e.scaleX + e.scaleY) * 0.5, e.stageX, e.stageY);
}

void ZoomDragStage3DScreen::onTouch(platform::gpu::TouchEvent& e) {
    using platform::gpu::TouchPhase;
    auto* target = dynamic_cast<platform::gpu::DisplayObject*>(e.target());
    // Touches on the bare stage count as touches on the map; those on GPU objects outside this
    // screen do not.
    if (target == nullptr || (target != stage() && !contains(target))) {
        return;
    }
    if (firstInPhase(e, TouchPhase::Began)) {
        panning_ = true;
        startPointerWatch();
        panStarted();
    }
    if (panning_) {
        if (auto moved = firstInPhase(e, TouchPhase::Moved)) {
            const double dx = moved->globalX - moved->previousGlobalX;
            const double dy = moved->globalY - moved->previousGlobalY;
            // A longer step is dropped whole and not made up later: 250 across and 3 down moves
            // nothing.
            if (std::abs(dx) < THRESHOLD && std::abs(dy) < THRESHOLD) {
                panBy(dx, dy);
            }
        }
    }
    if (auto ended = firstInPhase(e, TouchPhase::Ended)) {
        panning_ = false;
        endPointerWatch();
        // Measures how far the container went, not the pointer, in map units: 12 and 6 pixels at
        // zoom 2 give 9, a tap, but 18 at zoom 1 is a pan. A drag that getCorrectedPosition held
        // in place therefore also counts as a tap.
        const double moved =
            (std::abs(startX_ - myContainer_->x()) + std::abs(startY_ - myContainer_->y())) / currentScale_;
        const auto d = static_cast<long long>(std::trunc(moved));
        // The pan is closed before the tap is reported, so touched runs with panning over.
        panEnded();
        if (d < PREVENT_PANNING_THRESHOLD) {
            touched(*ended);
        }
    }
    if (auto hover = firstInPhase(e, TouchPhase::Hover)) {
        rollOver(*hover);
    }
}

void ZoomDragStage3DScreen::startPointerWatch() {
    auto* stage = StageReference::stage();
    if (stage == nullptr) {
        return;
    }
    pointerWatch_ = stage->addEventListener(
        platform::MouseEvent::MOUSE_MOVE,
        [this, stage](platform::Event& e) {
            // The pointer went onto a display-list object (a popup): the map stops following.
            if (e.target() != stage) {
                // The pan end is not announced here; panEnded runs when onTouch sees the touch
                // end.
                panning_ = false;
                endPointerWatch();
            }
        },
        // Ahead of the input router, so that the move onto the object no longer pans.
        true, std::numeric_limits<int>::max());
}

void ZoomDragStage3DScreen::endPointerWatch() {
    pointerWatch_.reset();
}

void ZoomDragStage3DScreen::panStarted() {
    // An override must call this version, or the tap test in onTouch would measure from an older
    // start.
    startX_ = static_cast<int>(std::trunc(myContainer_->x()));
    startY_ = static_cast<int>(std::trunc(myContainer_->y()));
    r51core::managers::GlobalEventManager::instance().dispatchEvent(platform::Event(EVENT_PAN_START));
}

void ZoomDragStage3DScreen::panEnded() {
    r51core::managers::GlobalEventManager::instance().dispatchEvent(platform::Event(EVENT_PAN_ENDED));
}

void ZoomDragStage3DScreen::setContainerAt(double x, double y, double animateTime) {
    // A tween left running would overwrite the new position on its next step.
    stopContainerTweens();
    const platform::Point p = getCorrectedPosition(x, y);
    // A time of zero or less, or no juggler, places the container immediately with a single onPan;
    // a tween calls onPan on each update.
    auto* clock = animateTime > 0 ? juggler() : nullptr;
    if (clock == nullptr) {
        myContainer_->setX(std::ceil(p.x));
        myContainer_->setY(std::ceil(p.y));
        onPan();
        return;
    }
    auto tween = std::make_shared<platform::gpu::Tween>(
        std::static_pointer_cast<platform::gpu::DisplayObject>(myContainer_), animateTime,
        platform::gpu::Transitions::EASE_IN);
    tween->animate("x", std::ceil(p.x)).animate("y", std::ceil(p.y));
    tween->setOnUpdate([this] { onPan(); });
    clock->add(tween);
}

void ZoomDragStage3DScreen::panTo(double x, double y, double animateTime) {
    // Takes the container's offset in map units, so -50 at zoom 2 puts it at -100; panBy takes
    // stage pixels.
    setContainerAt(x * currentScale_, y * currentScale_, animateTime);
}

void ZoomDragStage3DScreen::panBy(double x, double y, double animateTime) {
    // Adds to where the container stands now, so a pan during a tween goes on from the point the
    // tween had reached.
    setContainerAt(myContainer_->x() + x, myContainer_->y() + y, animateTime);
}

platform::gpu::Juggler* ZoomDragStage3DScreen::juggler() const {
    platform::gpu::Stage* gpuStage = stage();
    // Lets a screen that is not yet on the stage, or has left it, animate through the stage of its
    // parent root.
    if (gpuStage == nullptr && parentDOC()) {
        gpuStage = parentDOC()->stage();
    }
    if (gpuStage == nullptr) {
        return nullptr;
    }
    // Remembered because stage() may give nothing by the time the tweens must be stopped. The
    // reference is weak, so it does not keep the stage alive.
    tweenStage_ = gpuStage->weak_from_this();
    return &gpuStage->juggler();
}

void ZoomDragStage3DScreen::stopContainerTweens() {
    if (auto held = tweenStage_.lock()) {
        // The cast holds because juggler() stores nothing but a GPU stage in tweenStage_.
        static_cast<platform::gpu::Stage*>(held.get())->juggler().removeTweens(myContainer_.get());
    }
}

void ZoomDragStage3DScreen::dispose() {
    // Tweens and listeners call back into this screen, so they are ended before the base class
    // disposes of the container and its children.
    stopContainerTweens();
    deactivateDragging();
    endPointerWatch();
    wheelListener_.reset();
    resizeListener_.reset();
    fullScreenListener_.reset();
    Stage3DScreen::dispose();
}

} // namespace vess::screens
