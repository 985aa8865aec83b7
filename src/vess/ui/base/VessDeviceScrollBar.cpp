/*
 * Couples a ScrollContainer to a thumb drawn here, with ScrollBarTweened and the mediator between
 * them. setUp() builds or reuses the thumb, ties it to the container, then places and measures it.
 * From then on the container's RESIZE events rerun handleResize(), which decides whether the thumb
 * is a child at all. Placing the track is a separate path, run by setUp(), an offset change or the
 * owner's reposition() call. Both paths return early while there is no container.
 */
#include "vess/ui/base/VessDeviceScrollBar.h"

#include "platform/core/Error.h"
#include "platform/core/IntConversion.h"
#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"
#include "r51core/device/StageReference.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "vess/ui/base/scrolling/ScrollBarTweened.h"
#include "vess/ui/base/scrolling/ScrollContainerScrollBarMediator.h"
#include "vess/ui/layout/ScrollContainer.h"

namespace vess::ui {

VessDeviceScrollBar::VessDeviceScrollBar(ConstructionKey key,
                                         std::shared_ptr<ScrollContainer> scrollContainer,
                                         const std::string& orientation, double offsetLeft,
                                         double offsetRight, double offsetTop, double offsetBottom)
    : ScrollBarUI(key), container_(std::move(scrollContainer)), offsetLeft_(offsetLeft),
      offsetRight_(offsetRight), offsetTop_(offsetTop), offsetBottom_(offsetBottom),
      orientation_(orientation) {
    // vertical() takes whatever is not VERT as horizontal, so a wrong string has to be stopped
    // here.
    if (orientation != VERT && orientation != HORZ) {
        throw platform::Error(INVALID_ORIENTATION + orientation);
    }
    // 10, or 20 on retina screens.
    barWidth_ = platform::toInt32(10 * r51core::managers::DeviceConfigManager::instance().getUIScaleFactor());
}

VessDeviceScrollBar::~VessDeviceScrollBar() {
    // The renderer draws into this widget's bar; a scroll bar held elsewhere must not call it later.
    if (scrollBar_) {
        scrollBar_->setBarRenderer(nullptr);
    }
}

void VessDeviceScrollBar::constructed() {
    ScrollBarUI::constructed();
    if (container_) {
        setUp();
    }
    if (scrollBar_) {
        scrollBar_->setAutoSizeEnabled(true);
        scrollBar_->setAutoHideEnabled(true);
    }
}

void VessDeviceScrollBar::setUp() {
    // A reposition() reached during the set-up returns at once; the explicit call below places the
    // track once everything is coupled.
    repositionBlocked_ = true;
    container_->setScrollPosOnAxis(0);
    if (!scrollBar_) {
        bar_ = std::make_shared<platform::Sprite>();
        // Drawn before the scroll bar is built because bar_->height() is passed to it and the
        // sprite is empty until then. The 100 gives way to whatever length the renderer is called
        // with later.
        drawBar(100);
        scrollBar_ = std::make_shared<ScrollBarTweened>(bar_, bar_->height(), platform::Point(0, 0),
                                                        platform::Point(0, 0));
        scrollBar_->setBarRenderer([this](platform::InteractiveObject&, double length) { drawBar(length); });
        addChild(bar_);
    } else if (bar_->parent() == this) {
        setChildIndex(bar_.get(), numChildren() - 1);
    }
    mediator_ = std::make_unique<ScrollContainerScrollBarMediator>(container_, scrollBar_);
    containerResize_ = container_->addEventListener(platform::Event::RESIZE,
                                                    [this](platform::Event& e) { handleResize(e); });
    scrollBar_->setFraction(0);
    repositionBlocked_ = false;
    reposition();
    // handleResize() ignores its argument, so a made-up event sets the lengths without waiting for
    // the container to resize.
    platform::Event none(platform::Event::RESIZE);
    handleResize(none);
    if (scrollBar_->autoHideEnabled()) {
        bar_->setVisible(false);
    }
}

void VessDeviceScrollBar::drawBar(double length) {
    auto* g = bar_->graphics();
    g->clear();
    g->beginFill(barColor_, barAlpha_);
    const double w = barWidth_;
    // Centred on the track's line, with round ends.
    if (vertical()) {
        // With barWidth_ 10 the shape spans x from -5 to 5, so the track points set in
        // reposition() name the middle of the thumb, not its edge.
        g->drawRoundRect(-w / 2, 0, w, length, w, w);
    } else {
        g->drawRoundRect(0, -w / 2, length, w, w, w);
    }
    g->endFill();
}

void VessDeviceScrollBar::handleResize(platform::Event&) {
    if (!container_ || !scrollBar_) {
        return;
    }
    if (vertical()) {
        scrollBar_->setViewLength(container_->explicitHeight());
        scrollBar_->setContentLength(container_->actualHeight());
    } else {
        scrollBar_->setViewLength(container_->explicitWidth());
        scrollBar_->setContentLength(container_->actualWidth());
    }
    // A view of 300 with content of 320 gives 320 >= 320 and takes the thumb out; content of 321
    // puts it back. The parent checks leave the child list alone when nothing changes.
    if (scrollBar_->viewLength() + MIN_OVERFLOW >= scrollBar_->contentLength()) {
        if (bar_->parent() == this) {
            removeChild(bar_);
        }
    } else if (bar_->parent() != this) {
        addChild(bar_);
    }
}

void VessDeviceScrollBar::reposition() {
    if (repositionBlocked_ || !container_ || !scrollBar_) {
        return;
    }
    const double sx = r51core::device::StageReference::stageUIscaleX();
    const double sy = r51core::device::StageReference::stageUIscaleY();
    const double left = container_->x();
    const double top = container_->y();
    const double right = left + container_->width();
    const double bottom = top + container_->height();
    if (vertical()) {
        // For a container at x 40, 200 wide, with offsetRight_ 6 and a scale of 2, the track
        // stands at 40 + 200 + 6 / 2 = 243. offsetLeft_ plays no part in the vertical case, nor
        // offsetTop_ in the horizontal one.
        const double x = right + offsetRight_ / sx;
        scrollBar_->setBarStartPoint({x, top + offsetTop_ / sy});
        scrollBar_->setBarEndPoint({x, bottom + offsetBottom_ / sy});
    } else {
        const double y = bottom + offsetBottom_ / sy;
        scrollBar_->setBarStartPoint({left + offsetLeft_ / sx, y});
        scrollBar_->setBarEndPoint({right + offsetRight_ / sx, y});
    }
}

// Without a container the value is only stored; setUp() applies it when one arrives.
void VessDeviceScrollBar::setOffsetLeft(double value) {
    if (value != offsetLeft_) {
        offsetLeft_ = value;
        reposition();
    }
}
void VessDeviceScrollBar::setOffsetRight(double value) {
    if (value != offsetRight_) {
        offsetRight_ = value;
        reposition();
    }
}
void VessDeviceScrollBar::setOffsetTop(double value) {
    if (value != offsetTop_) {
        offsetTop_ = value;
        reposition();
    }
}
void VessDeviceScrollBar::setOffsetBottom(double value) {
    if (value != offsetBottom_) {
        offsetBottom_ = value;
        reposition();
    }
}

void VessDeviceScrollBar::setScrollContainer(std::shared_ptr<ScrollContainer> value) {
    if (value == container_) {
        return;
    }
    // The listener and the mediator belong to the old container, so they end before container_
    // changes. Null stops there and keeps the scroll bar for the next container.
    containerResize_.reset();
    if (mediator_) {
        mediator_->dispose();
        mediator_.reset();
    }
    container_ = std::move(value);
    if (container_) {
        const bool fresh = !scrollBar_;
        setUp();
        if (fresh) {
            // As at construction, for a bar made without a container.
            scrollBar_->setAutoSizeEnabled(true);
            scrollBar_->setAutoHideEnabled(true);
        }
    }
}

void VessDeviceScrollBar::dispose() {
    if (isDisposed()) {
        return;
    }
    ScrollBarUI::dispose();
    containerResize_.reset();
    // handleResize() may already have taken the thumb out, hence the parent check.
    if (bar_ && bar_->parent()) {
        bar_->parent()->removeChild(bar_.get());
    }
    if (scrollBar_) {
        scrollBar_->dispose();
    }
    if (mediator_) {
        mediator_->dispose();
    }
    mediator_.reset();
    container_.reset();
}

} // namespace vess::ui
