/*
 * Runs the root of the tree: frame steps, drawing under the display list, and the routing of
 * touches and hovers. A touch is stored in touches_ under its id when it begins, with the target
 * found then; moves and the end look it up there, and dispatchTouches() sends the events. Hovering
 * works only while no finger is down and keeps its last state in hover_, valid while hovering_ is
 * set. Targets may be the stage itself through shared_from_this(), so a shared_ptr must own the
 * stage.
 */
#include "platform/gpu/Stage.h"

#include <GLES3/gl3.h>

#include "platform/core/MainLoop.h"
#include "platform/gpu/Painter.h"
#include "platform/gpu/TouchEvent.h"
#include "platform/render/Renderer.h"

namespace platform::gpu {

namespace {

double nowSeconds() {
    return MainLoop::instance().getTimer() / 1000.0;
}

} // namespace

Stage::Stage(double width, double height, std::uint32_t color)
    : width_(width), height_(height), color_(color & 0xFFFFFF) {}

void Stage::setStageSize(double width, double height) {
    width_ = width;
    height_ = height;
    dispatchEventWith(Event::RESIZE, false, Point(width, height));
}

void Stage::advanceTime(double seconds) {
    if (!started_) {
        return;
    }
    // The juggler goes first, so "enterFrame" listeners see the values it has set for this frame.
    juggler_.advanceTime(seconds);
    broadcastEventWith(Event::ENTER_FRAME);
}

void Stage::render(render::Renderer& renderer) {
    if (!started_) {
        return;
    }
    Painter painter(renderer);
    Painter::QuadSpec bg;
    bg.w = float(width_);
    bg.h = float(height_);
    for (auto& c : bg.rgb) {
        c = color_;
    }
    // Copy makes the background replace whatever the target held instead of mixing with it; the
    // children need Normal again.
    painter.state().blend = render::BlendMode::Copy;
    painter.drawQuad(nullptr, bg);
    painter.state().blend = render::BlendMode::Normal;
    DisplayObjectContainer::render(painter);
    painter.finish();
}

void Stage::attachTo(render::Renderer& renderer) {
    renderer_ = &renderer;
    renderer.setUnderlay([this](render::Renderer& r) { render(r); });
}

std::string Stage::driverInfo() {
    auto str = [](GLenum name) {
        // glGetString() returns null on failure, for example without a current context, and a
        // std::string must not be built from null.
        const auto* s = reinterpret_cast<const char*>(glGetString(name));
        return std::string(s != nullptr ? s : "unknown");
    };
    return "OpenGL ES (" + str(GL_VENDOR) + ", " + str(GL_RENDERER) + ", " + str(GL_VERSION) + ")";
}

Rectangle Stage::getBounds(const DisplayObject* targetSpace) const {
    // The stage's own size counts, whatever its children cover.
    return getTransformationMatrix(targetSpace).transformRect({0, 0, width_, height_});
}

std::shared_ptr<DisplayObject> Stage::hitTest(const Point& localPoint, bool forTouch) {
    if (forTouch && (!visible() || !touchable())) {
        return nullptr;
    }
    // The far edges belong to the stage: at a width of 800, x = 800 still hits and 800.5 does not.
    if (localPoint.x < 0 || localPoint.y < 0 || localPoint.x > width_ || localPoint.y > height_) {
        return nullptr;
    }
    if (auto hit = DisplayObjectContainer::hitTest(localPoint, forTouch)) {
        return hit;
    }
    return shared_from_this();
}

std::shared_ptr<DisplayObject> Stage::touchTarget(double x, double y) {
    auto hit = hitTest({x, y}, true);
    // hitTest() gives null outside the stage or when it takes no touches; falling back to the
    // stage means a touch has a target in any case.
    return hit ? hit : shared_from_this();
}

bool Stage::hitsObjectAt(double x, double y) {
    if (!touchEnabled_) {
        return false;
    }
    auto hit = hitTest({x, y}, true);
    return hit && hit.get() != this;
}

void Stage::setTouchEnabled(bool on) {
    touchEnabled_ = on;
    if (!on) {
        // Fingers still down are forgotten without an ended event, and their later moves and ends
        // find no entry and are ignored.
        touches_.clear();
        hovering_ = false;
    }
}

void Stage::touchBegan(int id, double x, double y) {
    if (!touchEnabled_) {
        return;
    }
    Touch t;
    t.id = id;
    // Previous and current position start equal, so the first event shows no movement.
    t.globalX = t.previousGlobalX = x;
    t.globalY = t.previousGlobalY = y;
    t.phase = TouchPhase::Began;
    t.tapCount = 1;
    t.timestamp = nowSeconds();
    t.target = touchTarget(x, y);
    touches_[id] = t;
    // Ends the hover, so the next one starts afresh and sends no roll-out to the object hovered
    // before the touch.
    hovering_ = false;
    dispatchTouches({t});
}

void Stage::touchMoved(int id, double x, double y) {
    auto it = touches_.find(id);
    if (!touchEnabled_ || it == touches_.end()) {
        return;
    }
    Touch& t = it->second;
    // The old position is saved before it is overwritten: a move from x = 10 to 14 reports
    // previous 10 and current 14. The target stays the one found at the beginning.
    t.previousGlobalX = t.globalX;
    t.previousGlobalY = t.globalY;
    t.globalX = x;
    t.globalY = y;
    t.phase = TouchPhase::Moved;
    t.timestamp = nowSeconds();
    Touch copy = t;
    dispatchTouches({copy});
}

void Stage::touchEnded(int id, double x, double y) {
    auto it = touches_.find(id);
    if (!touchEnabled_ || it == touches_.end()) {
        return;
    }
    Touch t = it->second;
    // Removed before the dispatch, so isTouchActive() is already false for this id inside the
    // listeners.
    touches_.erase(it);
    t.previousGlobalX = t.globalX;
    t.previousGlobalY = t.globalY;
    t.globalX = x;
    t.globalY = y;
    t.phase = TouchPhase::Ended;
    t.timestamp = nowSeconds();
    dispatchTouches({t});
}

void Stage::hover(double x, double y) {
    if (!touchEnabled_ || !touches_.empty()) {
        return;
    }
    auto target = touchTarget(x, y);
    // Has to be read before hover_ is overwritten below; it is null on a first hover or if that
    // object no longer exists.
    auto previous = hovering_ ? hover_.target.lock() : nullptr;
    Touch t;
    t.id = -1;
    t.previousGlobalX = hovering_ ? hover_.globalX : x;
    t.previousGlobalY = hovering_ ? hover_.globalY : y;
    t.globalX = x;
    t.globalY = y;
    t.phase = TouchPhase::Hover;
    t.timestamp = nowSeconds();
    t.target = target;
    hover_ = t;
    hovering_ = true;
    // Set before the dispatch, so a listener that calls setPointerShape() has the last word for
    // this hover.
    updatePointerShape(target);
    dispatchTouches({t});
    if (previous && previous != target) {
        // The object left behind hears a touch event without a touch of its own: a roll-out.
        TouchEvent out({t});
        previous->dispatchEvent(out);
    }
}

void Stage::updatePointerShape(const std::shared_ptr<DisplayObject>& over) {
    std::string shape = "arrow";
    for (const DisplayObject* o = over.get(); o != nullptr; o = o->parent()) {
        if (o->useHandCursor()) {
            shape = "button";
            break;
        }
    }
    setPointerShape(shape);
}

void Stage::setPointerShape(const std::string& shape) {
    if (shape != pointerShape_) {
        // Stored before the call, so a listener that asks pointerShape() gets the new shape.
        pointerShape_ = shape;
        if (onPointerShape_) {
            onPointerShape_(pointerShape_);
        }
    }
}

void Stage::dispatchTouches(std::vector<Touch> changed) {
    // One event per distinct target of the changed touches; each event also carries the other
    // fingers that are down, as stationary, so that gestures can read them all.
    std::vector<std::shared_ptr<DisplayObject>> targets;
    // The shared pointers gathered here keep the targets alive while listeners change the tree;
    // touches whose target is gone add none.
    for (const auto& t : changed) {
        auto target = t.target.lock();
        if (target && std::find(targets.begin(), targets.end(), target) == targets.end()) {
            targets.push_back(target);
        }
    }
    std::vector<Touch> all = changed;
    // With fingers 1 and 2 down and 2 moving, the target of 2 gets one event holding 2 as moved
    // and 1 as stationary; the target of 1 gets none on that account.
    for (const auto& [id, t] : touches_) {
        bool isChanged =
            std::any_of(changed.begin(), changed.end(), [id = id](const Touch& c) { return c.id == id; });
        if (!isChanged) {
            Touch still = t;
            still.phase = TouchPhase::Stationary;
            all.push_back(still);
        }
    }
    for (auto& target : targets) {
        TouchEvent event(all);
        target->dispatchEvent(event);
    }
}

} // namespace platform::gpu
