/*
 * Turns mouse events from the display-list stage into touches and hovers on the GPU stage. A press
 * starts a touch, and gpuTouch_ then decides whether moves and the release are forwarded. Both
 * stages are held weakly, so each handler locks what it needs and does nothing once that is gone.
 */
#include "platform/gpu/InputRouter.h"

#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/gpu/Stage.h"

namespace platform::gpu {

namespace {
constexpr int MOUSE_TOUCH_ID = 0;
}

InputRouter::InputRouter(const std::shared_ptr<platform::Stage>& displayStage,
                         const std::shared_ptr<Stage>& gpuStage)
    : display_(displayStage), gpu_(gpuStage) {
    listeners_.emplace_back(displayStage->addEventListener(platform::MouseEvent::MOUSE_DOWN,
                                                           [this](platform::Event& e) { onDown(e); }));
    // Moves and releases over display-list objects are heard in the capture phase, before the
    // click cancellers stop them at the stage; over the bare stage (no capture phase there) at the
    // target.
    for (bool capture : {false, true}) {
        auto* raw = displayStage.get();
        // Each event passes exactly one of the two registrations: the capture listener takes
        // targets below the stage, the other takes the stage itself. Without this test, a move
        // that bubbles up from an object would be handled twice.
        auto only = [raw, capture](platform::Event& e) { return capture == (e.target() != raw); };
        listeners_.emplace_back(displayStage->addEventListener(
            platform::MouseEvent::MOUSE_MOVE,
            [this, only](platform::Event& e) {
                if (only(e)) {
                    onMove(e);
                }
            },
            capture));
        listeners_.emplace_back(displayStage->addEventListener(
            platform::MouseEvent::MOUSE_UP,
            [this, only](platform::Event& e) {
                if (only(e)) {
                    onUp(e);
                }
            },
            capture));
    }
}

InputRouter::~InputRouter() = default;

void InputRouter::onDown(platform::Event& e) {
    auto display = display_.lock();
    auto gpu = gpu_.lock();
    auto* me = dynamic_cast<platform::MouseEvent*>(&e);
    // A press on a display-list object also bubbles up to this listener; the target test leaves it
    // to that object.
    if (!display || !gpu || me == nullptr || e.target() != display.get()) {
        return;
    }
    gpu->touchBegan(MOUSE_TOUCH_ID, me->stageX, me->stageY);
    // Asked of the stage, not assumed: if it did not keep the touch, later moves count as hovering
    // and the release is not forwarded.
    gpuTouch_ = gpu->isTouchActive(MOUSE_TOUCH_ID);
}

void InputRouter::onMove(platform::Event& e) {
    auto display = display_.lock();
    auto gpu = gpu_.lock();
    auto* me = dynamic_cast<platform::MouseEvent*>(&e);
    if (!display || !gpu || me == nullptr) {
        return;
    }
    if (gpuTouch_) {
        gpu->touchMoved(MOUSE_TOUCH_ID, me->stageX, me->stageY);
    } else if (e.target() == display.get()) {
        gpu->hover(me->stageX, me->stageY);
    }
}

void InputRouter::onUp(platform::Event& e) {
    auto gpu = gpu_.lock();
    auto* me = dynamic_cast<platform::MouseEvent*>(&e);
    if (!gpu || me == nullptr || !gpuTouch_) {
        return;
    }
    // Cleared first, so code run by touchEnded already sees gpuTouchActive() as false.
    gpuTouch_ = false;
    gpu->touchEnded(MOUSE_TOUCH_ID, me->stageX, me->stageY);
}

std::string InputRouter::pointerShape() const {
    auto display = display_.lock();
    auto gpu = gpu_.lock();
    // The display list lies on top, so its hand cursor wins before the GPU stage is asked.
    if (display && display->wantsHandCursor()) {
        return "button";
    }
    return gpu ? gpu->pointerShape() : "arrow";
}

} // namespace platform::gpu
