/*
 * Draws the children live or from the quads that flatten() recorded, with the clip applied around
 * either, so a new clipRect_ takes effect without flattening again.
 */
#include "platform/gpu/Sprite.h"

#include <algorithm>

namespace platform::gpu {

void Sprite::flatten() {
    baked_.clear();
    Painter recorder(baked_);
    renderChildren(recorder);
    flattened_ = true;
}

void Sprite::unflatten() {
    flattened_ = false;
    baked_.clear();
    // clear() alone would keep the vector's memory.
    baked_.shrink_to_fit();
}

Rectangle Sprite::getBounds(const DisplayObject* targetSpace) const {
    Rectangle b = DisplayObjectContainer::getBounds(targetSpace);
    if (!clipRect_) {
        return b;
    }
    Rectangle clip = getTransformationMatrix(targetSpace).transformRect(*clipRect_);
    Rectangle r = b.intersection(clip);
    // When the clip leaves nothing of the children, the bounds shrink to a zero-size rectangle at
    // the clip's corner, which still gives a position.
    if (r.isEmpty()) {
        return {clip.x, clip.y, 0, 0};
    }
    return r;
}

std::shared_ptr<DisplayObject> Sprite::hitTest(const Point& localPoint, bool forTouch) {
    // A child reaching outside the clip cannot be hit there.
    if (clipRect_ && !clipRect_->containsPoint(localPoint)) {
        return nullptr;
    }
    return DisplayObjectContainer::hitTest(localPoint, forTouch);
}

void Sprite::render(Painter& painter) {
    if (clipRect_) {
        painter.pushClip(*clipRect_);
    }
    if (flattened_) {
        painter.drawBaked(baked_);
    } else {
        renderChildren(painter);
    }
    if (clipRect_) {
        painter.popClip();
    }
}

void Sprite::dispose() {
    unflatten();
    DisplayObjectContainer::dispose();
}

} // namespace platform::gpu
