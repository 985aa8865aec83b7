/*
 * Turns touches on one sprite into a press look and a bubbling click event. A began touch saves
 * the position and shrinks the button, and a moved touch drops the press once the finger strays
 * too far. The ended touch restores the look and dispatches only if the press still stands.
 */
#include "vess/ui/buttons/GpuButton.h"

#include "platform/gpu/Stage.h"
#include "platform/gpu/TouchEvent.h"

namespace vess::ui {

GpuButton::GpuButton(std::shared_ptr<platform::gpu::DisplayObject> sprite) : sprite_(std::move(sprite)) {
    if (sprite_) {
        sprite_->setX(0);
        sprite_->setY(0);
        addChild(sprite_);
    }
    touch_ = addEventListener(platform::gpu::TouchEvent::TOUCH, [this](platform::Event& e) { onTouch(e); });
}

void GpuButton::release() {
    setX(savedX_);
    setY(savedY_);
    setScale(1);
}

void GpuButton::onTouch(platform::Event& e) {
    auto& event = static_cast<platform::gpu::TouchEvent&>(e);
    e.stopImmediatePropagation();
    auto touch = event.getTouch(this);
    if (!touch) {
        return;
    }
    using platform::gpu::TouchPhase;
    switch (touch->phase) {
    case TouchPhase::Began:
        pressed_ = true;
        savedX_ = x();
        savedY_ = y();
        setScale(PRESSED_SCALE);
        setX(x() + 0.05 * width());
        setY(y() + 0.05 * height());
        break;
    case TouchPhase::Moved:
        if (pressed_) {
            // Stage bounds match globalX and globalY: with a left edge at 100, a finger at x 49
            // cancels and one at 50 does not.
            const auto b = getBounds(stage());
            if (touch->globalX < b.x - MAX_DRAG_DIST || touch->globalY < b.y - MAX_DRAG_DIST ||
                touch->globalX > b.x + b.width + MAX_DRAG_DIST ||
                touch->globalY > b.y + b.height + MAX_DRAG_DIST) {
                release();
                pressed_ = false;
            }
        }
        break;
    case TouchPhase::Ended: {
        release();
        // Copied and cleared before dispatching, so a listener finds the button already at rest.
        const bool click = pressed_;
        pressed_ = false;
        if (click) {
            dispatchEventWith(CLICKED, true);
        }
        break;
    }
    default:
        break;
    }
}

} // namespace vess::ui
