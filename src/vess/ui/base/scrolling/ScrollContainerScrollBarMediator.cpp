/*
 * Keeps a container's scroll position and a bar's fraction in step by listening to the same event
 * type on both. A container move passes its fraction to the bar; a bar move is turned into a
 * position with the lengths stored in the bar. Each handler raises the flag that the other tests
 * first.
 */
#include "vess/ui/base/scrolling/ScrollContainerScrollBarMediator.h"

#include "platform/core/Error.h"
#include "vess/ui/base/scrolling/ScrollBar.h"
#include "vess/ui/base/scrolling/ScrollEvent.h"
#include "vess/ui/layout/ScrollContainer.h"

namespace vess::ui {

namespace {
// Holds a flag on for one scope, also when a listener throws.
class FlagOn {
public:
    explicit FlagOn(bool& flag) : flag_(flag) { flag_ = true; }
    // Writes false, not the earlier value, so guards on one flag must not nest.
    ~FlagOn() { flag_ = false; }
    FlagOn(const FlagOn&) = delete;
    FlagOn& operator=(const FlagOn&) = delete;

private:
    bool& flag_;
};
} // namespace

ScrollContainerScrollBarMediator::ScrollContainerScrollBarMediator(
    std::shared_ptr<ScrollContainer> scrollContainer, std::shared_ptr<ScrollBar> scrollBar)
    : scrollContainer_(std::move(scrollContainer)), scrollBar_(std::move(scrollBar)) {
    // Tests the members, since the parameters are empty once moved from.
    if (!scrollContainer_ || !scrollBar_) {
        throw platform::Error(INVALID_ARGUMENTS);
    }
    containerMoved_ = scrollContainer_->addEventListener(ScrollEvent::MOVED, [this](platform::Event& e) {
        handleContainerMoved(static_cast<ScrollEvent&>(e));
    });
    barMoved_ = scrollBar_->addEventListener(ScrollEvent::MOVED, [this](platform::Event& e) {
        handleScrollBarMoved(static_cast<ScrollEvent&>(e));
    });
    updateMeasurements();
}

void ScrollContainerScrollBarMediator::updateMeasurements() {
    if (!scrollContainer_ || !scrollBar_) {
        return;
    }
    if (scrollContainer_->scrollDir() == ScrollContainer::X_AXIS) {
        scrollBar_->setContentLength(scrollContainer_->actualWidth());
        scrollBar_->setViewLength(scrollContainer_->explicitWidth());
    } else {
        scrollBar_->setContentLength(scrollContainer_->actualHeight());
        scrollBar_->setViewLength(scrollContainer_->explicitHeight());
    }
}

void ScrollContainerScrollBarMediator::handleContainerMoved(ScrollEvent& event) {
    if (ignoreContainerMoves_ || !scrollBar_) {
        return;
    }
    // The container may have changed size since the last move, so the lengths are refreshed before
    // the bar is placed.
    updateMeasurements();
    FlagOn ignoring(ignoreBarMoves_);
    // Directly, never tweened: the bar follows the finger.
    scrollBar_->setFraction(event.fraction);
}

void ScrollContainerScrollBarMediator::handleScrollBarMoved(ScrollEvent& event) {
    if (ignoreBarMoves_ || !scrollBar_ || !scrollContainer_) {
        return;
    }
    FlagOn ignoring(ignoreContainerMoves_);
    const int content = scrollBar_->contentLength();
    const int view = scrollBar_->viewLength();
    // Content 1000 in a view of 400 leaves a range of 600, so fraction 0.5 scrolls to 300. Content
    // that fits has no range, and the container stays put.
    if (content > view) {
        scrollContainer_->setScrollPosOnAxis(event.fraction * (content - view));
    }
}

void ScrollContainerScrollBarMediator::dispose() {
    // Once the pointers are empty, the handlers and updateMeasurements return at once; a repeated
    // call changes nothing.
    containerMoved_.reset();
    barMoved_.reset();
    scrollContainer_.reset();
    scrollBar_.reset();
}

} // namespace vess::ui
