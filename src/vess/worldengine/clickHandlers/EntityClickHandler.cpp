/*
 * Turns the touches that reach one renderer into a hovering flag and a clicked flag. A touch that
 * begins sets both, moving can clear the clicked flag alone or both, and ending clears both. While
 * nothing hovers, moves and ends are ignored, so a touch that has rolled out needs a new
 * beginning.
 */
#include "vess/worldengine/clickHandlers/EntityClickHandler.h"

#include <cmath>

#include "platform/gpu/TouchEvent.h"
#include "vess/worldengine/WorldObjectRenderer.h"

namespace vess::worldengine::clickHandlers {

using platform::gpu::TouchPhase;

void EntityClickHandler::rendererChanged(WorldObjectRenderer* renderer) {
    // Dropped before the null check, so the previous renderer's touches stop arriving even when no
    // new one follows.
    touchListener_.reset();
    _touchDispatcher.reset();
    if (renderer == nullptr) {
        return;
    }
    _touchDispatcher = std::static_pointer_cast<WorldObjectRenderer>(renderer->shared_from_this());
    touchListener_ = renderer->addEventListener(platform::gpu::TouchEvent::TOUCH, [this](platform::Event& e) {
        if (auto* touch = dynamic_cast<platform::gpu::TouchEvent*>(&e)) {
            onTouch(*touch);
        }
    });
}

void EntityClickHandler::onTouch(platform::gpu::TouchEvent& e) {
    auto renderer = _touchDispatcher.lock();
    if (!renderer || renderer->isDisposed()) {
        return;
    }
    const auto touch = e.getTouch(renderer.get());
    if (!touch) {
        return;
    }
    if (touch->phase == TouchPhase::Began && !_isHovering) {
        startPoint_ = {touch->globalX, touch->globalY};
        onRollOver();
    } else if (touch->phase == TouchPhase::Moved && _isHovering) {
        currentPoint_ = {touch->globalX, touch->globalY};
        // Measured straight from the start point: a move by (12, 16) gives exactly 20 and still
        // counts as a click, (15, 20) gives 25 and does not. Moving back does not set the flag
        // again.
        if (_isClicked &&
            std::hypot(currentPoint_.x - startPoint_.x, currentPoint_.y - startPoint_.y) > CLICK_DISTANCE) {
            _isClicked = false;
        }
        const platform::Rectangle b = renderer->getBounds(nullptr);
        if (currentPoint_.x < b.left() - MAX_DRAG_DIST || currentPoint_.y < b.top() - MAX_DRAG_DIST ||
            currentPoint_.x > b.right() + MAX_DRAG_DIST || currentPoint_.y > b.bottom() + MAX_DRAG_DIST) {
            onRollOut();
        }
    } else if (touch->phase == TouchPhase::Ended && _isHovering) {
        onRollOut();
    }
}

void EntityClickHandler::onRollOver() {
    _isHovering = true;
    _isClicked = true;
}

void EntityClickHandler::onRollOut() {
    _isHovering = false;
    _isClicked = false;
}

} // namespace vess::worldengine::clickHandlers
