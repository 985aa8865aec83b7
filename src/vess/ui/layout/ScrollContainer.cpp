/*
 * Keeps one rectangle, the view bounds, as both the scroll position (its origin) and the window
 * size, and hands it to the base class as the clip rectangle. Layout and dimension refreshes
 * recompute its size; moving along the axis changes only the origin, then reports the position as
 * a fraction of the hidden length. A swipe control is optional, and the enabled flag is kept apart
 * from it, so either may be set first. Between the start and end of a scroll the children's mouse
 * input is off and the press-catching fill is gone.
 */
#include "vess/ui/layout/ScrollContainer.h"

#include <cmath>

#include "platform/display/Graphics.h"
#include "platform/display/Matrix.h"
#include "r51core/device/StageReference.h"
#include "vess/ui/base/SwipeControl.h"
#include "vess/ui/base/scrolling/ScrollEvent.h"

namespace vess::ui {

namespace {
// NaN compares false here, so a rectangle with an unset size counts as having no dimensions.
bool hasDimensions(const platform::Rectangle& r) {
    return r.width > 0 && r.height > 0;
}
// Unset (NaN) and 0 both mean "no explicit size".
bool unsetSize(double value) {
    return std::isnan(value) || value == 0;
}
} // namespace

ScrollContainer::ScrollContainer(ConstructionKey key, platform::DisplayObjectContainer* parent, std::uint32_t,
                                 const r51core::ui::Margins* margins, const r51core::ui::Padding* padding)
    : LayoutContainer(key, parent, 0, margins, padding) {}

// Defined here because destroying the unique_ptr needs the complete SwipeControl, which the header
// only declares.
ScrollContainer::~ScrollContainer() = default;

void ScrollContainer::setScrollEnabled(bool value) {
    scrollEnabled_ = value;
    if (swipe_) {
        swipe_->setEnabled(value);
    }
}

void ScrollContainer::enableSwipeAction(bool paginated) {
    swipe_ = std::make_unique<SwipeControl>(this, scrollDir_, paginated);
    swipe_->setEnabled(scrollEnabled_);
}

// A second call during a scroll must do nothing: it would save the already switched-off mouse
// state and endScroll would then restore that.
void ScrollContainer::beginScroll() {
    if (!scrollEnabled_ || isScrolling_) {
        return;
    }
    savedMouseChildren_ = mouseChildren();
    setMouseChildren(false);
    isScrolling_ = true;
    clearScroller();
}

void ScrollContainer::endScroll() {
    setMouseChildren(savedMouseChildren_);
    isScrolling_ = false;
}

void ScrollContainer::setViewBounds(const platform::Rectangle& value) {
    // Stored even without dimensions, so a position set early is kept; the clip rectangle in force
    // stays until a real size is known.
    viewBounds_ = value;
    if (hasDimensions(viewBounds_)) {
        LayoutContainer::setScrollRect(viewBounds_);
    }
}

void ScrollContainer::applyViewBounds() {
    setViewBounds(viewBounds_);
}

void ScrollContainer::gotoPage(unsigned, std::function<void()> onComplete, bool) {
    if (onComplete) {
        onComplete();
    }
}

double ScrollContainer::scrollPosOnAxis() const {
    // Compares text, not pointers; a direction other than "x" is read as vertical.
    return scrollDir_ == X_AXIS ? viewBounds_.x : viewBounds_.y;
}

void ScrollContainer::setScrollPosOnAxis(double value) {
    const bool xAxis = scrollDir_ == X_AXIS;
    double& stored = xAxis ? viewBounds_.x : viewBounds_.y;
    if (value == stored) {
        return;
    }
    stored = value;
    if (!hasDimensions(viewBounds_)) {
        updateBounds();
    }
    applyViewBounds();
    // With content 500 wide and an explicit width of 200 the range is 300, so position 150 is sent
    // as 0.5. Content smaller than the window gives range 0 and fraction 0.
    double range = xAxis ? actualWidth() - explicitWidth() : actualHeight() - explicitHeight();
    if (range < 0) {
        range = 0;
    }
    // A NaN range (no explicit size) fails the test as well.
    const double fraction = range > 0 ? value / range : 0;
    ScrollEvent moved(ScrollEvent::MOVED, fraction);
    dispatchEvent(moved);
}

platform::Rectangle ScrollContainer::contentPixelBounds() const {
    platform::Rectangle acc;
    bool any = false;
    // The whole content, not the clip window that getBounds stops at.
    accumulateBounds(concatenatedMatrix(), true, acc, any);
    if (!any) {
        return {};
    }
    const double left = std::floor(acc.x);
    const double top = std::floor(acc.y);
    // Rounds the edges outwards, not the size: x 10.3 with width 20.4 ends at 30.7, so left is 10
    // and the width is 31 - 10 = 21.
    return {left, top, std::ceil(acc.x + acc.width) - left, std::ceil(acc.y + acc.height) - top};
}

double ScrollContainer::actualWidth() const {
    const double k = LayoutContainer::stage() ? 1 : OFF_STAGE_SIZE_FACTOR;
    return contentPixelBounds().width * k * scaleRatio;
}

double ScrollContainer::actualHeight() const {
    const double k = LayoutContainer::stage() ? 1 : OFF_STAGE_SIZE_FACTOR;
    double h = contentPixelBounds().height * k * scaleRatio;
    const double stageScaleY = r51core::device::StageReference::stageUIscaleY();
    // Dividing by 0 or NaN would spoil the height, so such a scale is passed over.
    if (stageScaleY != 0 && !std::isnan(stageScaleY)) {
        h /= stageScaleY;
    }
    return h;
}

void ScrollContainer::updateBounds() {
    viewBounds_.width = unsetSize(explicitWidth()) ? width() : explicitWidth();
    viewBounds_.height = unsetSize(explicitHeight()) ? height() : explicitHeight();
    applyViewBounds();
}

bool ScrollContainer::draw() {
    // The window is sized before the base layout runs, and the fill comes last because it covers
    // that window.
    updateBounds();
    LayoutContainer::draw();
    drawScroller();
    return true;
}

void ScrollContainer::dimensionsRefreshed(bool performInvalidation, bool dispatchAnEvent, bool eventBubbles) {
    if (!isDisposed()) {
        updateBounds();
    }
    LayoutContainer::dimensionsRefreshed(performInvalidation, dispatchAnEvent, eventBubbles);
}

void ScrollContainer::drawScroller() {
    if (isScrolling_ || !swipe_ || !swipe_->enabled()) {
        return;
    }
    auto* g = graphics();
    g->clear();
    g->beginFill(0xFF0000, 0);
    g->drawRect(viewBounds_.x, viewBounds_.y, viewBounds_.width, viewBounds_.height);
    g->endFill();
}

void ScrollContainer::clearScroller() {
    graphics()->clear();
}

void ScrollContainer::dispose() {
    if (isDisposed()) {
        return;
    }
    // The control holds a pointer to this container, so it is shut down before the base class is.
    if (swipe_) {
        swipe_->dispose();
    }
    LayoutContainer::dispose();
    swipe_.reset();
}

} // namespace vess::ui
