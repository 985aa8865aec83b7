/*
 * Places a handle on a track between two points and turns drags and arrow presses into a fraction
 * from 0 to 1. Both kinds of input end in setFraction, which clamps the value and calls update to
 * move the handle and dispatch MOVED. The lengths of content and view decide the size of the
 * handle, when a renderer is set, and how far a distance in pixels moves the fraction. Drags, held
 * arrows and auto-hide run on stage listeners kept in scoped slots, each ended when its work is
 * over or by dispose.
 */
#include "vess/ui/base/scrolling/ScrollBar.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Error.h"
#include "platform/core/IntConversion.h"
#include "platform/core/MainLoop.h"
#include "platform/display/Capabilities.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "r51core/device/StageReference.h"
#include "vess/ui/base/scrolling/ScrollEvent.h"

namespace vess::ui {

namespace {
double roundHalfUp(double v) {
    // Halves go up for negative values too: -2.5 gives -2, where std::round would give -3.
    return std::floor(v + 0.5);
}
double dot(const platform::Point& a, const platform::Point& b) {
    return a.x * b.x + a.y * b.y;
}
} // namespace

ScrollBar::ScrollBar(std::shared_ptr<platform::InteractiveObject> bar, double barLength,
                     const platform::Point& barStartPoint, const platform::Point& barEndPoint) {
    // Suspended so that the setters below do not each move the handle and dispatch MOVED; lifting
    // it runs a single update.
    setSuspendUpdates(true);
    setBar(std::move(bar));
    setBarStartPoint(barStartPoint);
    setBarEndPoint(barEndPoint);
    // Comes after the two end points, because setBarLength clamps to the track they span.
    setBarLength(barLength);
    barRenderer_ = nullptr;
    setSuspendUpdates(false);
    stage_ = r51core::device::StageReference::stage();
    if (!stage_) {
        throw platform::Error(NO_STAGE_ERROR);
    }
}

ScrollBar::~ScrollBar() = default;

double ScrollBar::now() {
    // Seconds, the unit of the delays compared with it: a timer at 2500 ms gives 2.5.
    return platform::MainLoop::instance().getTimer() * 0.001;
}

int ScrollBar::screenDpi() {
    return platform::toInt32(platform::Capabilities::screenDPI());
}

void ScrollBar::listenForInput(const std::shared_ptr<platform::InteractiveObject>& object,
                               platform::ScopedListener& slot, void (ScrollBar::*handler)(platform::Event&)) {
    // Ends the listener on the former part first, so that part goes quiet even when the new one is
    // null.
    slot.reset();
    if (!object) {
        return;
    }
    // The part itself is the target of presses, not its pieces.
    object->setMouseEnabled(true);
    if (auto* container = dynamic_cast<platform::DisplayObjectContainer*>(object.get())) {
        container->setMouseChildren(false);
    }
    slot = object->addEventListener(platform::MouseEvent::MOUSE_DOWN,
                                    [this, handler](platform::Event& e) { (this->*handler)(e); });
}

void ScrollBar::setBar(std::shared_ptr<platform::InteractiveObject> value) {
    if (value == bar_) {
        return;
    }
    bar_ = std::move(value);
    listenForInput(bar_, barDown_, &ScrollBar::handleBarMouseDown);
    if (bar_) {
        bar_->setVisible(!autoHideEnabled_ || dragging_);
    }
}

void ScrollBar::setBarLength(double value) {
    // NaN is replaced beforehand because std::clamp would pass it through. On a track of 200, a
    // length of 250 becomes 200.
    const double clamped = std::clamp(std::isnan(value) ? 0.0 : value, 0.0, barTrackLength());
    if (clamped == barLength_) {
        return;
    }
    barLength_ = clamped;
    // The flag makes update() call updateBarSize, so with a renderer and known lengths the
    // computed length takes the place of this one.
    barLengthDirty_ = true;
    update();
}

void ScrollBar::updateTrack() {
    trackVector_ = {barEndPoint_.x - barStartPoint_.x, barEndPoint_.y - barStartPoint_.y};
    barLengthDirty_ = true;
    update();
}

void ScrollBar::setBarStartPoint(const platform::Point& value) {
    barStartPoint_ = value;
    updateTrack();
}

void ScrollBar::setBarEndPoint(const platform::Point& value) {
    barEndPoint_ = value;
    updateTrack();
}

void ScrollBar::setBarTrackLength(double value) {
    const double length = barTrackLength();
    if (length == 0) {
        // No direction to move along.
        return;
    }
    // Moves only the end point, along the present direction: a track from (0, 0) to (0, 100) set
    // to 150 has k = 1.5 and ends at (0, 150).
    const double k = value / length;
    setBarEndPoint({barStartPoint_.x + trackVector_.x * k, barStartPoint_.y + trackVector_.y * k});
}

void ScrollBar::setBarRenderer(Renderer value) {
    barRenderer_ = std::move(value);
    setAutoSizeEnabled(true);
}

void ScrollBar::setButtonPrev(std::shared_ptr<platform::InteractiveObject> value) {
    if (value == buttonPrev_) {
        return;
    }
    buttonPrev_ = std::move(value);
    listenForInput(buttonPrev_, prevDown_, &ScrollBar::handleArrowDown);
}

void ScrollBar::setButtonNext(std::shared_ptr<platform::InteractiveObject> value) {
    if (value == buttonNext_) {
        return;
    }
    buttonNext_ = std::move(value);
    listenForInput(buttonNext_, nextDown_, &ScrollBar::handleArrowDown);
}

void ScrollBar::setButtonScrollDelay(double value) {
    // Negative values become 0, and so does NaN: the comparison inside std::max fails and its
    // first argument is returned. The three setters below work the same way.
    buttonScrollDelay_ = std::max(0.0, value);
}
void ScrollBar::setButtonScrollDistance(double value) {
    buttonScrollDistance_ = std::max(0.0, value);
}
void ScrollBar::setButtonScrollSpeed(double value) {
    buttonScrollSpeed_ = std::max(0.0, value);
}
void ScrollBar::setAutoHideDelay(double value) {
    autoHideDelay_ = std::max(0.0, value);
}

void ScrollBar::setContentLength(double value) {
    // Cut to a whole number and never negative; updateBarSize treats 0 as not yet known.
    contentLength_ = std::max(0, platform::toInt32(value));
    if (autoSizeEnabled_) {
        updateBarSize();
    }
}

void ScrollBar::setViewLength(double value) {
    viewLength_ = std::max(0, platform::toInt32(value));
    if (autoSizeEnabled_) {
        updateBarSize();
    }
}

void ScrollBar::setFraction(double value) {
    // 0 / 0 can arrive here, for instance from scrollContent when nothing is left to scroll and
    // the distance is 0. An infinite value passes on and is clamped to one end.
    if (std::isnan(value)) {
        return;
    }
    const double clamped = std::clamp(value, 0.0, 1.0);
    // A change this small is dropped, so setting the same value again does not dispatch MOVED.
    if (std::abs(clamped - fraction_) < MIN_FRACTION_CHANGE) {
        return;
    }
    fraction_ = clamped;
    update();
    // A move brings a hidden handle back, except one that lands on 0. The check started by
    // update() hides it again later.
    if (autoHideEnabled_ && fraction_ != 0 && bar_) {
        bar_->setVisible(true);
    }
}

void ScrollBar::setAutoHideEnabled(bool value) {
    if (value == autoHideEnabled_) {
        return;
    }
    autoHideEnabled_ = value;
    if (bar_) {
        bar_->setVisible(!autoHideEnabled_ || dragging_);
    }
}

void ScrollBar::setAutoSizeEnabled(bool value) {
    if (value == autoSizeEnabled_) {
        return;
    }
    autoSizeEnabled_ = value;
    updateBarSize();
}

void ScrollBar::setSuspendUpdates(bool value) {
    if (value == suspendUpdates_) {
        return;
    }
    suspendUpdates_ = value;
    if (!suspendUpdates_) {
        update();
    }
}

void ScrollBar::update() {
    if (suspendUpdates_) {
        return;
    }
    // The size is settled before the position, which depends on barLength_.
    if (barLengthDirty_) {
        barLengthDirty_ = false;
        updateBarSize();
    }
    if (bar_) {
        const double trackLength = barTrackLength();
        if (trackLength > 0) {
            // The handle's own length is taken off its path. On a track of 200 with a handle of
            // 50, k is 0.25 and a fraction of 0.5 gives an offset of 0.5 * (200 - 50) = 75. At 1
            // the offset is 150, so its far edge meets the end of the track.
            const double k = barLength_ / trackLength;
            double x = barStartPoint_.x + fraction_ * (trackVector_.x - trackVector_.x * k);
            double y = barStartPoint_.y + fraction_ * (trackVector_.y - trackVector_.y * k);
            if (snapToPixel_) {
                x = roundHalfUp(x);
                y = roundHalfUp(y);
            }
            bar_->setX(x);
            bar_->setY(y);
        }
        if (autoHideEnabled_) {
            lastMoveTime_ = now();
            startAutoHideCheck();
        }
    }
    // Sent by each update that is not suspended, so listeners also hear it when only the track or
    // the handle's length changed.
    ScrollEvent moved(ScrollEvent::MOVED, fraction_);
    dispatchEvent(moved);
}

void ScrollBar::updateBarSize() {
    if (!barRenderer_ || contentLength_ <= 0 || viewLength_ <= 0 || !bar_) {
        return;
    }
    const double trackLength = barTrackLength();
    // The handle takes the share of the track that the view takes of the content: a view of 100 on
    // content of 400 gives 50 on a track of 200.
    const double length =
        contentLength_ < viewLength_ ? trackLength : trackLength * viewLength_ / contentLength_;
    barRenderer_(*bar_, length);
    // Stored directly, because setBarLength would mark the length dirty and run update() again.
    barLength_ = length;
}

void ScrollBar::scrollContent(int direction, double pixels) {
    // Only the part outside the view can scroll: with content of 500 and a view of 100, 40 pixels
    // move the fraction by 40 / 400 = 0.1.
    setFraction(fraction_ + direction * pixels / (contentLength_ - viewLength_));
}

void ScrollBar::closestPointOnTrackToPoint(const platform::Point& point, platform::Point& pointOnTrack,
                                           bool constrainToTrack) const {
    // Projects the point on the track's direction, both measured from the same origin: for a track
    // vector (0, 200), the point (30, 50) gives t = 0.25 and the result (0, 50). The track must
    // not have zero length, which handleBarMove checks before calling.
    double t = dot(trackVector_, point) / dot(trackVector_, trackVector_);
    if (constrainToTrack) {
        t = std::clamp(t, 0.0, 1.0);
    }
    pointOnTrack.x = trackVector_.x * t;
    pointOnTrack.y = trackVector_.y * t;
}

// --- auto-hide

void ScrollBar::startAutoHideCheck() {
    // One frame listener serves any number of moves; later ones only renew lastMoveTime_.
    if (autoHideFrame_.active() || !stage_) {
        return;
    }
    autoHideFrame_ = stage_->addEventListener(platform::Event::ENTER_FRAME,
                                              [this](platform::Event& e) { autoHideCheck(e); });
}

void ScrollBar::autoHideCheck(platform::Event&) {
    if (!autoHideEnabled_) {
        if (bar_) {
            bar_->setVisible(true);
        }
        autoHideFrame_.reset();
        return;
    }
    // A handle being dragged stays visible however long the pointer rests. Releasing it sets
    // lastMoveTime_ anew, so the delay counts from then.
    if (now() - lastMoveTime_ >= autoHideDelay_ && !dragging_) {
        if (bar_) {
            bar_->setVisible(false);
        }
        autoHideFrame_.reset();
    }
}

// --- drag

void ScrollBar::showDragCover() {
    // The cover is made once, as a square of 10 with a fully transparent fill, and scaled to the
    // stage at each press because the stage size may have changed: a width of 800 gives a factor
    // of 80.
    if (!dragCover_) {
        dragCover_ = std::make_shared<platform::Sprite>();
        dragCover_->graphics()->beginFill(0xFF0000, 0);
        dragCover_->graphics()->drawRect(0, 0, 10, 10);
        dragCover_->graphics()->endFill();
        stage_->addChild(dragCover_);
    }
    dragCover_->setScaleX(stage_->stageWidth() / 10.0);
    dragCover_->setScaleY(stage_->stageHeight() / 10.0);
    dragCover_->setVisible(true);
}

void ScrollBar::handleBarMouseDown(platform::Event&) {
    if (!bar_ || !bar_->stage() || !stage_) {
        return;
    }
    dragging_ = true;
    showDragCover();
    // Capture hears moves aimed at display objects (the cover among them), bubbling those aimed at
    // the bare stage: each reaches the bar once.
    auto move = [this](platform::Event& e) { handleBarMove(e); };
    auto up = [this](platform::Event& e) { handleBarMouseUp(e); };
    dragMoveCapture_ = stage_->addEventListener(platform::MouseEvent::MOUSE_MOVE, move, true);
    dragMoveBubble_ = stage_->addEventListener(platform::MouseEvent::MOUSE_MOVE, move, false);
    dragUpCapture_ = stage_->addEventListener(platform::MouseEvent::MOUSE_UP, up, true);
    dragUpBubble_ = stage_->addEventListener(platform::MouseEvent::MOUSE_UP, up, false);
    // Each move is measured from this press and not from the previous move, so errors do not add
    // up, and a pointer that overshoots the track finds the handle again at the same spot on its
    // way back.
    pressPoint_ = stage_->pointerPosition();
    pressFraction_ = fraction_;
    pressTime_ = now();
}

void ScrollBar::handleBarMove(platform::Event&) {
    if (!bar_ || !stage_) {
        return;
    }
    const double free = barTrackLength() - barLength_;
    if (barTrackLength() == 0) {
        return;
    }
    scratchPointer_ = stage_->pointerPosition();
    scratchPress_ = pressPoint_;
    // Both points are converted before they are subtracted, so a scaled or rotated parent is
    // allowed for and its offset cancels out.
    if (auto* parent = bar_->parent()) {
        scratchPointer_ = parent->globalToLocal(scratchPointer_);
        scratchPress_ = parent->globalToLocal(scratchPress_);
    }
    scratchPointer_.x -= scratchPress_.x;
    scratchPointer_.y -= scratchPress_.y;
    // Not held to the track: the offset may point backwards, and setFraction does the limiting.
    closestPointOnTrackToPoint(scratchPointer_, scratchOnTrack_, false);
    // A length has no direction, so the sign supplies it. With a track of 200, a handle of 50 and
    // a press at 0.2, moving 30 forward gives 0.2 + 30 / 150 = 0.4.
    const double sign = dot(scratchOnTrack_, trackVector_) < 0 ? -1 : 1;
    // A bar as long as the track gives an infinite step: the fraction goes to its end.
    setFraction(pressFraction_ + sign * scratchOnTrack_.length() / free);
}

void ScrollBar::handleBarMouseUp(platform::Event&) {
    dragging_ = false;
    lastMoveTime_ = now();
    if (dragCover_) {
        dragCover_->setVisible(false);
    }
    dragMoveCapture_.reset();
    dragMoveBubble_.reset();
    dragUpCapture_.reset();
    dragUpBubble_.reset();
}

// --- arrows

void ScrollBar::handleArrowDown(platform::Event& event) {
    if (!stage_) {
        return;
    }
    auto up = [this](platform::Event& e) { handleArrowUp(e); };
    arrowUpCapture_ = stage_->addEventListener(platform::MouseEvent::MOUSE_UP, up, true);
    arrowUpBubble_ = stage_->addEventListener(platform::MouseEvent::MOUSE_UP, up, false);
    arrowFrame_ =
        stage_->addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event& e) { arrowFrame(e); });
    // Both arrows share this handler, and a press that is not on buttonPrev_ counts as next.
    const bool prev = buttonPrev_ && event.currentTarget() == buttonPrev_.get();
    prevHeld_ = prev;
    nextHeld_ = !prev;
    // The first step is taken at once. Multiplying by the screen's dpi makes the distance one in
    // inches: 0.25 at 160 dpi is 40 pixels.
    scrollContent(prev ? -1 : 1, buttonScrollDistance_ * screenDpi());
    pressTime_ = lastFrameTime_ = now();
}

void ScrollBar::arrowFrame(platform::Event&) {
    // handleArrowUp only clears the two flags and its own listeners; this listener ends itself on
    // the next frame.
    if (!prevHeld_ && !nextHeld_) {
        arrowFrame_.reset();
        return;
    }
    const double t = now();
    if (t - pressTime_ >= buttonScrollDelay_) {
        // Scaled by the time since the last frame, so the speed does not depend on the frame rate:
        // 0.02 s at speed 5 and 100 dpi is 10 pixels.
        scrollContent(prevHeld_ ? -1 : 1, (t - lastFrameTime_) * buttonScrollSpeed_ * screenDpi());
    }
    // Kept up to date during the delay as well, or the first repeated step would cover the whole
    // wait in one jump.
    lastFrameTime_ = t;
}

void ScrollBar::handleArrowUp(platform::Event&) {
    prevHeld_ = nextHeld_ = false;
    arrowUpCapture_.reset();
    arrowUpBubble_.reset();
}

void ScrollBar::dispose() {
    // The listeners call into this object, so they end before the parts are released.
    barDown_.reset();
    prevDown_.reset();
    nextDown_.reset();
    dragMoveCapture_.reset();
    dragMoveBubble_.reset();
    dragUpCapture_.reset();
    dragUpBubble_.reset();
    arrowUpCapture_.reset();
    arrowUpBubble_.reset();
    arrowFrame_.reset();
    autoHideFrame_.reset();
    dragging_ = prevHeld_ = nextHeld_ = false;
    if (dragCover_) {
        dragCover_->setVisible(false);
        // The stage holds its own reference to the cover, so dropping dragCover_ alone would leave
        // it there.
        if (auto* parent = dragCover_->parent()) {
            parent->removeChild(dragCover_);
        }
        dragCover_.reset();
    }
    bar_.reset();
    barBackground_.reset();
    buttonPrev_.reset();
    buttonNext_.reset();
}

} // namespace vess::ui
