/*
 * Picks a camera by the physical height of the screen and turns stage events into calls on it.
 * Wheel turns are rewritten as zoom gestures, so wheel and pinch share one zoom path, while press,
 * move and release share _down and _last to form a drag. Region switches come over the scene bus,
 * so they are heard even without a stage. The callbacks capture this, so the listeners are dropped
 * before the camera is disposed.
 */
#include "vess/HOG/UIEventHandlers/StandInSceneInputHandler.h"

#include <any>
#include <cmath>
#include <vector>

#include "platform/display/Capabilities.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TransformGestureEvent.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/Touch.h"
#include "r51core/device/StageReference.h"
#include "vess/HOG/helper/MobilePinchZoomHelper.h"
#include "vess/events/hog/HogEvent.h"
#include "vess/managers/hog/HOGEventManager.h"

namespace vess::HOG::UIEventHandlers {

using r51core::device::StageReference;

StandInSceneInputHandler::StandInSceneInputHandler(std::shared_ptr<platform::gpu::Sprite> scene,
                                                   double sceneWidth, double sceneHeight) {
    const double dpi = platform::Capabilities::screenDPI();
    // A dpi of 0 skips the division and counts as no phone. 1080 pixels at 400 dpi make 2.7
    // inches, a phone; at 96 dpi they make 11.25, which is not.
    _phone = dpi > 0 && platform::Capabilities::screenResolutionY() / dpi < PHONE_HEIGHT_INCHES;
    if (_phone) {
        _camera = std::make_unique<helper::MobilePinchZoomHelper>(std::move(scene), sceneWidth, sceneHeight);
    } else {
        _camera = std::make_unique<helper::BasePinchZoomHelper>(std::move(scene), sceneWidth, sceneHeight);
    }
    // The scene is fitted before any listener exists, so no handler meets a camera that is not set
    // up.
    _camera->initScene();
    if (auto* stage = StageReference::stage()) {
        using platform::MouseEvent;
        _listeners.emplace_back(
            stage->addEventListener(MouseEvent::MOUSE_WHEEL, [this](platform::Event& e) { onWheel(e); }));
        _listeners.emplace_back(stage->addEventListener(platform::TransformGestureEvent::GESTURE_ZOOM,
                                                        [this](platform::Event& e) { onGesture(e); }));
        _listeners.emplace_back(
            stage->addEventListener(MouseEvent::MOUSE_DOWN, [this](platform::Event& e) { onDown(e); }));
        _listeners.emplace_back(
            stage->addEventListener(MouseEvent::MOUSE_MOVE, [this](platform::Event& e) { onMove(e); }));
        _listeners.emplace_back(
            stage->addEventListener(MouseEvent::MOUSE_UP, [this](platform::Event& e) { onUp(e); }));
        _listeners.emplace_back(
            stage->addEventListener(platform::Event::RESIZE, [this](platform::Event& e) { onResize(e); }));
    }
    _listeners.emplace_back(managers::hog::HOGEventManager::instance().addEventListener(
        events::hog::HogEvent::SWITCH_REGION, [this](platform::Event& e) {
            const auto& params = static_cast<events::hog::HogEvent&>(e).params();
            // The cast by pointer gives null unless the payload is exactly an int; any other
            // request is dropped.
            if (const int* region = std::any_cast<int>(&params)) {
                _camera->switchRegionTo(*region);
            }
        }));
}

StandInSceneInputHandler::~StandInSceneInputHandler() {
    dispose();
}

// Also runs from the destructor. The camera object itself is kept, so pinchZoomHelper() can still
// return it afterwards.
void StandInSceneInputHandler::dispose() {
    _listeners.clear();
    if (_camera) {
        _camera->dispose();
    }
}

void StandInSceneInputHandler::onWheel(platform::Event& e) {
    auto& wheel = static_cast<platform::MouseEvent&>(e);
    if (wheel.delta == 0) {
        return;
    }
    // A delta of 3 gives 1.2, 6 gives 1.44 and -3 gives 1 / 1.2, so equal turns in opposite
    // directions cancel out.
    const double factor = std::pow(WHEEL_STEP, wheel.delta / WHEEL_NOTCH);
    platform::TransformGestureEvent gesture(platform::TransformGestureEvent::GESTURE_ZOOM);
    gesture.scaleX = factor;
    gesture.scaleY = factor;
    gesture.stageX = wheel.stageX;
    gesture.stageY = wheel.stageY;
    _camera->tryZoom(&gesture);
    // The wheel has no end phase, so each wheel event closes its own gesture.
    _camera->onZoomRelease();
    recordSceneZoom();
}

void StandInSceneInputHandler::onGesture(platform::Event& e) {
    auto& gesture = static_cast<platform::TransformGestureEvent&>(e);
    // The end phase only releases the zoom; its scale is not applied.
    if (gesture.phase == platform::TransformGestureEvent::PHASE_END) {
        _camera->onZoomRelease();
        return;
    }
    _camera->tryZoom(&gesture);
    recordSceneZoom();
}

void StandInSceneInputHandler::onDown(platform::Event& e) {
    auto& m = static_cast<platform::MouseEvent&>(e);
    _down = true;
    _last = platform::Point(m.stageX, m.stageY);
    _camera->setDeltaX(0);
    _camera->setDeltaY(0);
}

void StandInSceneInputHandler::onMove(platform::Event& e) {
    auto& m = static_cast<platform::MouseEvent&>(e);
    const platform::Point now(m.stageX, m.stageY);
    if (_down && _camera->isZoomed()) {
        platform::gpu::Touch touch;
        touch.previousGlobalX = _last.x;
        touch.previousGlobalY = _last.y;
        touch.globalX = now.x;
        touch.globalY = now.y;
        _camera->onTouchPhaseMoved(touch);
    }
    // Followed even when nothing is dragged. If the pointer goes from 100 to 300 with the button
    // down and the scene zooms in only then, a move to 310 pans by 10, not by 210.
    _last = now;
}

void StandInSceneInputHandler::onUp(platform::Event&) {
    _down = false;
    _camera->setDeltaX(0);
    _camera->setDeltaY(0);
}

void StandInSceneInputHandler::onResize(platform::Event& e) {
    // Resize events of other targets that reach this listener must not refit the scene.
    if (e.target() != StageReference::stage()) {
        return;
    }
    _camera->resizeScene();
    _camera->moveScene();
}

void StandInSceneInputHandler::recordSceneZoom() {
    // At full scene nothing is written, so the scale recorded last stays in place.
    if (_camera->isZoomed()) {
        StageReference::setSceneUIscale(_camera->zoom());
    }
}

} // namespace vess::HOG::UIEventHandlers
