/*
 * Turns presses on a target into scrolling along one axis. A press starts sampling the pointer on
 * each frame; once it has moved MIN_DRAG_INCHES the drag begins, and the target's scroll position
 * follows the pointer within a range measured from the target. On release, a paging target is sent
 * to a page chosen from the position and the recent velocity, while another target stays where it
 * was left. The frame and release listeners live only during a press; the press listener lasts as
 * long as the target is set.
 */
#include "vess/ui/base/SwipeControl.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Error.h"
#include "platform/core/IntConversion.h"
#include "platform/core/MainLoop.h"
#include "platform/display/Capabilities.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "vess/ui/base/IScrollableSprite.h"

namespace vess::ui {

namespace {
int nowMs() {
    return platform::MainLoop::instance().getTimer();
}
} // namespace

SwipeControl::SwipeControl(IScrollableSprite* target, const std::string& scrollDir, bool snapToPage)
    : scrollDir_(scrollDir), xAxis_(scrollDir == X_AXIS), snapToPage_(snapToPage) {
    if (scrollDir.empty()) {
        throw platform::ArgumentError("Invalid scrollDir");
    }
    auto& device = r51core::managers::DeviceConfigManager::instance();
    // Converts pointer travel into scroll travel in update(): with a UI scale of 1 and a content
    // scale of 2 the factor is 0.5, so a move of 100 scrolls by 50.
    scaleFactor_ = device.getUIScaleFactor() / device.getContentScaleFactor();
    setTarget(target);
}

SwipeControl::~SwipeControl() = default;

void SwipeControl::setTarget(IScrollableSprite* value) {
    // Listeners on the old target go before its pointer is replaced. A null target leaves the
    // control idle, which is how dispose() shuts it down.
    removePressListeners();
    press_.reset();
    target_ = value;
    if (target_) {
        press_ = target_->scrollDispatcher().addEventListener(platform::MouseEvent::MOUSE_DOWN,
                                                              [this](platform::Event& e) { start(e); });
    }
}

void SwipeControl::dispose() {
    setTarget(nullptr);
}

void SwipeControl::removePressListeners() {
    frame_.reset();
    release_.reset();
    releaseOutside_.reset();
}

void SwipeControl::setEnabled(bool value) {
    // Must come before enabled_ is cleared: endDrag() returns at once on a disabled control, and
    // the target would not get its endScroll().
    if (enabled_ && !value) {
        endDrag();
    }
    enabled_ = value;
}

void SwipeControl::setScrollPosOnAxis(double value) {
    // The maximum is negative when the content is smaller than its window. std::clamp needs its
    // lower bound not to exceed the upper one, so that case is pinned to 0 instead.
    const double clamped = maxScrollMag_ < 0 ? 0 : std::clamp(value, 0.0, maxScrollMag_);
    if (clamped != scrollPosOnAxis_) {
        scrollPosOnAxis_ = clamped;
        if (target_) {
            target_->setScrollPosOnAxis(clamped);
        }
    }
}

void SwipeControl::throwTo(double target, double) {
    if (!std::isnan(target) && scrollPosOnAxis_ == target) {
        endDrag();
    }
}

double SwipeControl::roundToPrecision(double number, int precision) {
    const double scale = std::pow(10.0, precision);
    // Adding 0.5 before the floor rounds halves upwards, also below zero: with precision 0, 2.5
    // gives 3 and -2.5 gives -2.
    return std::floor(number * scale + 0.5) / scale;
}

double SwipeControl::roundDownToNearest(double number, double nearest) {
    if (nearest == 0) {
        return number;
    }
    // The quotient is first rounded to ten decimals so that floating-point noise cannot cost a
    // whole step: 2.9999999999996 counts as 3, where a plain floor would give 2.
    return std::floor(roundToPrecision(number / nearest, 10)) * nearest;
}

double SwipeControl::roundUpToNearest(double number, double nearest) {
    if (nearest == 0) {
        return number;
    }
    // The same guard in the other direction: 2.0000000000004 stays 2 instead of rising to 3.
    return std::ceil(roundToPrecision(number / nearest, 10)) * nearest;
}

double SwipeControl::roundToNearest(double number, double nearest) {
    if (nearest == 0) {
        return number;
    }
    return roundToPrecision(std::floor(roundToPrecision(number / nearest, 10) + 0.5) * nearest, 10);
}

void SwipeControl::start(platform::Event&) {
    if (!enabled_ || !target_) {
        removePressListeners();
        return;
    }
    maxScrollMag_ = getMax();
    recordCurrentPosition();
    dragging_ = false;
    velocity_ = {0, 0};
    sampleCount_ = 0;
    lastSampleTime_ = nowMs();
    startPoint_ = currentPoint_;
    // Read from the target afresh, as it can have been scrolled by other means since the last
    // press.
    startScrollPos_ = scrollPosOnAxis_ = target_->scrollPosOnAxis();

    auto& dispatcher = target_->scrollDispatcher();
    frame_ =
        dispatcher.addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event& e) { update(e); });
    release_ =
        dispatcher.addEventListener(platform::MouseEvent::MOUSE_UP, [this](platform::Event& e) { end(e); });
    releaseOutside_ = dispatcher.addEventListener(platform::MouseEvent::RELEASE_OUTSIDE,
                                                  [this](platform::Event& e) { end(e); });
}

double SwipeControl::getMax() const {
    if (!target_) {
        return 0;
    }
    // Three pages of width 100 give a range of 0 to 200.
    if (snapToPage_) {
        // Mended: the last page starts one page before the end of the content, so the range ends
        // there; a one-page target has nothing to drag.
        return (target_->numPages() - 1) * (xAxis_ ? target_->width() : target_->height());
    }
    return xAxis_ ? target_->actualWidth() - target_->width() : target_->actualHeight() - target_->height();
}

void SwipeControl::update(platform::Event&) {
    if (!enabled_) {
        removePressListeners();
        return;
    }
    recordCurrentPosition();
    if (!target_) {
        return;
    }
    if (maxScrollMag_ == 0) {
        // The content may have grown since the press.
        maxScrollMag_ = getMax();
    }
    // Measured in inches so that the finger travels equally far on screens of different density:
    // 16 pixels are 0.1 inch at 160 DPI but 0.05 inch at 320.
    if (!dragging_ && maxScrollMag_ > 0 &&
        pixelsToInches(std::abs(alongAxis(currentPoint_) - alongAxis(startPoint_))) >= MIN_DRAG_INCHES) {
        beginDrag();
    }
    if (dragging_) {
        // Start minus current makes the content follow the finger: from scroll position 200 at
        // factor 1, moving the pointer from 300 to 250 gives 250.
        setScrollPosOnAxis(startScrollPos_ +
                           (alongAxis(startPoint_) - alongAxis(currentPoint_)) * scaleFactor_);
    }
}

void SwipeControl::recordCurrentPosition() {
    platform::Stage* stage = target_ ? target_->stage() : nullptr;
    if (!stage) {
        removePressListeners();
        return;
    }
    const int now = nowMs();
    const int dt = now - lastSampleTime_;
    lastSampleTime_ = now;
    // Two readings within the same millisecond add no sample, since the velocity below is divided
    // by dt.
    if (dt > 0) {
        // Shift the older samples back, dropping the oldest beyond the limit.
        const std::size_t kept = std::min(sampleCount_, MAX_SAMPLES - 1);
        for (std::size_t i = kept; i > 0; --i) {
            samples_[i] = samples_[i - 1];
        }
        // velocity_ still holds the previous step's value here, so the history ends one step back
        // and the newest velocity stays outside it; end() weighs that one separately.
        samples_[0] = alongAxis(velocity_);
        sampleCount_ = kept + 1;
        lastPoint_ = currentPoint_;
        currentPoint_ = stage->pointerPosition();
        lastDelta_ = {currentPoint_.x - lastPoint_.x, currentPoint_.y - lastPoint_.y};
        velocity_ = {lastDelta_.x / dt, lastDelta_.y / dt};
    }
}

void SwipeControl::beginDrag() {
    if (!enabled_ || dragging_) {
        return;
    }
    // From here on, so that the slop does not make the content jump.
    startPoint_ = currentPoint_;
    startScrollPos_ = scrollPosOnAxis_;
    dragging_ = true;
    target_->beginScroll();
}

void SwipeControl::end(platform::Event&) {
    removePressListeners();
    if (scrollPosOnAxis_ < 0 || scrollPosOnAxis_ > maxScrollMag_) {
        endDrag();
        return;
    }
    if (!dragging_ || !target_) {
        return;
    }
    double weighted = alongAxis(velocity_) * CURRENT_VELOCITY_WEIGHT;
    double divisor = 0;
    for (std::size_t i = 0; i < sampleCount_; ++i) {
        weighted += samples_[i] * WEIGHTS[i];
        divisor += WEIGHTS[i];
    }
    sampleCount_ = 0;
    const double velocity = divisor > 0 ? weighted / divisor : 0;
    if (snapToPage_) {
        throwDir(velocity);
    } else {
        // No inertia: the content stays where the finger left it.
        target_->endScroll();
        target_->invalidate();
    }
}

void SwipeControl::throwDir(double velocity) {
    // The velocity is in pixels per millisecond, so this is inches per second.
    const double speed = pixelsToInches(velocity) * 1000;
    const double page = xAxis_ ? target_->width() : target_->height();
    double p = 0;
    // Moving the pointer towards larger coordinates lowers the scroll position, so a positive
    // speed picks the page before. At position 130 with pages of 100, a fast move goes to 100 or
    // 200 depending on its direction, and a slow one to the nearest, 100.
    if (speed > MIN_VELOCITY_PER_PAGE) {
        p = roundDownToNearest(scrollPosOnAxis_, page);
    } else if (speed < -MIN_VELOCITY_PER_PAGE) {
        p = roundUpToNearest(scrollPosOnAxis_, page);
    } else {
        p = roundToNearest(scrollPosOnAxis_, page);
    }
    p = maxScrollMag_ < 0 ? 0 : std::clamp(p, 0.0, maxScrollMag_);
    // The page animation can outlive this control (its container disposed meanwhile).
    target_->gotoPage(platform::toUint32(p / page), [this, alive = lifeToken()] {
        if (!alive.expired()) {
            // Put off until the page has arrived, so the target is not told that scrolling ended
            // while its animation still runs.
            endDrag();
        }
    });
}

void SwipeControl::endDrag() {
    // Without a drag there is nothing to end, so a repeated call does not send a second
    // endScroll().
    if (!enabled_ || !dragging_) {
        return;
    }
    dragging_ = false;
    if (target_) {
        target_->endScroll();
    }
    if (scrollPosOnAxis_ < 0) {
        throwTo(0, 0.3);
    } else if (scrollPosOnAxis_ > maxScrollMag_) {
        throwTo(maxScrollMag_, 0.3);
    }
}

double SwipeControl::pixelsToInches(double pixels) const {
    return pixels / platform::Capabilities::screenDPI();
}

} // namespace vess::ui
