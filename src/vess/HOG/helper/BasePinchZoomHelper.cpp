/*
 * Scales and places a scene sprite so that it fits the stage below the HUD, can be zoomed and
 * dragged, and can be tweened back. `initScene` or `resizeScene` has to come first, because both
 * measure the bounds and the fit scale that later steps read. A drag or a zoom goes through
 * `moveScene`, which works out the position limits for the present scale and then clamps `_finalX`
 * and `_finalY` before writing them to the sprite.
 */
#include "vess/HOG/helper/BasePinchZoomHelper.h"

#include <utility>

#include "platform/display/Stage.h"
#include "platform/display/TransformGestureEvent.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/Stage.h"
#include "platform/gpu/Touch.h"
#include "platform/gpu/Transitions.h"
#include "platform/gpu/Tween.h"
#include "r51core/device/StageReference.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "vess/HOG/helper/ICameraSurround.h"
#include "vess/common/GpuAppSize.h"

namespace vess::HOG::helper {

BasePinchZoomHelper::BasePinchZoomHelper(std::shared_ptr<platform::gpu::Sprite> scene, double sceneWidth,
                                         double sceneHeight, ICameraSurround* surround)
    : _scene(std::move(scene)), surround_(surround), _sceneWidth(sceneWidth), _sceneHeight(sceneHeight) {}

// The tween's end callback holds a bare `this`, so no tween may outlive the camera.
BasePinchZoomHelper::~BasePinchZoomHelper() {
    stopSceneTween();
}

void BasePinchZoomHelper::dispose() {
    stopSceneTween();
    zoomOutCompleteCB_ = nullptr;
}

double BasePinchZoomHelper::stageWidth() const {
    if (auto* stage = r51core::device::StageReference::stage()) {
        return stage->stageWidth();
    }
    return common::GpuAppSize::width();
}

double BasePinchZoomHelper::stageHeight() const {
    if (auto* stage = r51core::device::StageReference::stage()) {
        return stage->stageHeight();
    }
    return common::GpuAppSize::height();
}

double BasePinchZoomHelper::hudHeight() const {
    return surround_ ? surround_->getHudHeight() : 0;
}

double BasePinchZoomHelper::zoom() const {
    return _scene->scaleX();
}

// The axis that needs more shrinking decides the scale, so the whole scene fits. Bounds of 2000 by
// 1000 on a 1000 by 800 stage with a HUD of 100 give a = 1000 / 700 = 1.43 and b = 2, so the scale
// is 1 / 2 = 0.5.
void BasePinchZoomHelper::frameAndFit() {
    if (_sceneWidth != -1 || _sceneHeight != -1) {
        const double c = r51core::managers::DeviceConfigManager::instance().getContentScaleFactor();
        platform::Rectangle clip(0, 2, _sceneWidth * c / 2, _sceneHeight * c / 2 + 2);
        _scene->setClipRect(clip);
        _origBounds = clip;
    } else {
        _origBounds = _scene->getBounds(_scene.get());
    }
    const double a = _origBounds.height / (stageHeight() - hudHeight());
    const double b = _origBounds.width / stageWidth();
    _origScale = a > b ? 1 / a : 1 / b;
    _scene->setScale(_origScale);
}

void BasePinchZoomHelper::initScene() {
    frameAndFit();
    setBoundary();
    moveScene();
    origX = sceneInitX;
    origY = sceneInitY;
}

void BasePinchZoomHelper::resizeScene() {
    frameAndFit();
    setBoundary();
    _moveXEnabled = true;
    _moveYEnabled = true;
    moveSceneInternal();
    // Read back from the sprite, since `moveSceneInternal` stores nothing in hint mode.
    sceneInitX = _scene->x();
    sceneInitY = _scene->y();
    if (surround_) {
        surround_->resizeHandler();
    }
}

void BasePinchZoomHelper::setBoundary() {
    const platform::Rectangle& r = _origBounds;
    const double s = _scene->scaleX();
    const double w = stageWidth();
    const double v = stageHeight();
    const double h = hudHeight();
    // The lower limit puts the scene's right and bottom edges on the stage's, the upper one its
    // left edge at 0 and its top under the HUD. A scene 2000 wide from 0, at scale 1 on a 1000
    // stage, may have x from -1000 to 0.
    _minXYbound = platform::Point(w - r.right() * s, v - r.bottom() * s);
    _maxXYbound = platform::Point(-r.x * s, -(r.y * s) + h);
    if (r.width * s < w) {
        // Too narrow to pan, so it is centred and locked: 800 on a 1000 stage gives x = 100.
        // Taking off `r.x * s` makes up for bounds that do not start at 0.
        _finalX = (w - r.width * s) / 2 - r.x * s;
        _moveXEnabled = false;
    } else {
        _moveXEnabled = true;
    }
    if (r.height * s <= v - h) {
        // Centred in the space below the HUD: 600 high on an 800 stage with a HUD of 100 gives 100
        // + 50 = 150.
        _finalY = h + (v - r.height * s - h) / 2 - r.y * s;
        _moveYEnabled = false;
    } else {
        _moveYEnabled = true;
    }
}

void BasePinchZoomHelper::moveScene(double deltaX, double deltaY, double tweenSeconds) {
    setBoundary();
    moveSceneInternal(deltaX, deltaY, tweenSeconds);
}

void BasePinchZoomHelper::moveSceneInternal(double deltaX, double deltaY, double tweenSeconds) {
    if (hintMode_) {
        return;
    }
    // Above both bounds the highest wins; the lowest is applied last, so it wins when they cross.
    if (_moveXEnabled) {
        _finalX += deltaX;
        if (_finalX > _maxXYbound.x && _finalX > _minXYbound.x) {
            _finalX = _maxXYbound.x;
        }
        if (_finalX < _minXYbound.x) {
            _finalX = _minXYbound.x;
        }
    }
    if (_moveYEnabled) {
        _finalY += deltaY;
        if (_finalY > _maxXYbound.y && _finalY > _minXYbound.y) {
            _finalY = _maxXYbound.y;
        }
        if (_finalY < _minXYbound.y) {
            _finalY = _minXYbound.y;
        }
    }
    if (tweenSeconds == 0) {
        _scene->setX(_finalX);
        _scene->setY(_finalY);
    }
    sceneInitX = _finalX;
    sceneInitY = _finalY;
}

void BasePinchZoomHelper::tryZoom(const platform::TransformGestureEvent* gesture) {
    if (hintMode_) {
        return;
    }
    const double f = gesture != nullptr ? (gesture->scaleX + gesture->scaleY) / 2 : 1.2;
    if (f == 1) {
        return;
    }
    double scale = f * zoom();
    // With a fit scale of 0.5, 0.45 becomes 0.5, while 0.4995 passes here and ends the call at the
    // next check. A fit scale above `ZOOM_LIMIT` cannot satisfy that check, so such a scene does
    // not zoom.
    if (scale < _origScale - SMALL_VALUE) {
        scale = _origScale;
    } else if (scale > ZOOM_LIMIT + SMALL_VALUE) {
        scale = ZOOM_LIMIT;
    }
    // A value just outside a limit, within the tolerance, is left alone rather than snapped.
    if (scale < _origScale || scale > ZOOM_LIMIT) {
        return;
    }
    const platform::Point anchor = gesture != nullptr ? platform::Point(gesture->stageX, gesture->stageY)
                                                      : platform::Point(common::GpuAppSize::width() / 2.0,
                                                                        common::GpuAppSize::height() / 2.0);
    // The point under the fingers is taken in scene space before scaling, and the scene is then
    // moved back by however far that point drifted. From x 0 and scale 1, an anchor at 300 lands
    // on 360 at scale 1.2, so the scene moves by -60. The new scale must be set before
    // `moveScene`, whose limits depend on it.
    const platform::Point local = _scene->globalToLocal(anchor);
    _scene->setScale(scale);
    const platform::Point moved = _scene->localToGlobal(local);
    moveScene(anchor.x - moved.x, anchor.y - moved.y);
}

void BasePinchZoomHelper::onTouchPhaseMoved(const platform::gpu::Touch& touch) {
    if (hintMode_) {
        return;
    }
    moveScene(touch.globalX - touch.previousGlobalX, touch.globalY - touch.previousGlobalY);
}

void BasePinchZoomHelper::toggleFullScene(std::function<void()> zoomOutCompleteCB) {
    zoomedIn = false;
    zoomOutCompleteCB_ = std::move(zoomOutCompleteCB);
    tweenScene(_origScale, sceneInitX, sceneInitY, [this] {
        // Emptied before the call, so the callback may start another toggle with a callback of its
        // own.
        if (auto cb = std::exchange(zoomOutCompleteCB_, nullptr)) {
            cb();
        }
    });
}

platform::gpu::Juggler* BasePinchZoomHelper::juggler() const {
    platform::gpu::Stage* stage = _scene->stage();
    return stage != nullptr ? &stage->juggler() : nullptr;
}

void BasePinchZoomHelper::tweenScene(double scale, double x, double y, std::function<void()> onComplete) {
    stopSceneTween();
    auto* clock = juggler();
    // Without a juggler `onComplete` runs before this method returns, so callers must have their
    // state ready first.
    if (clock == nullptr) {
        _scene->setScale(scale);
        _scene->setX(x);
        _scene->setY(y);
        if (onComplete) {
            onComplete();
        }
        return;
    }
    tweenStage_ = _scene->stage()->weak_from_this();
    auto tween =
        std::make_shared<platform::gpu::Tween>(std::static_pointer_cast<platform::gpu::DisplayObject>(_scene),
                                               TWEEN_SECONDS, platform::gpu::Transitions::EASE_IN_OUT_CIRC);
    tween->animate("scaleX", scale).animate("scaleY", scale).animate("x", x).animate("y", y);
    tween->setOnComplete(std::move(onComplete));
    clock->add(tween);
}

void BasePinchZoomHelper::stopSceneTween() {
    if (_scene == nullptr) {
        return;
    }
    if (auto held = tweenStage_.lock()) {
        static_cast<platform::gpu::Stage*>(held.get())->juggler().removeTweens(_scene.get());
    }
    if (auto* clock = juggler()) {
        clock->removeTweens(_scene.get());
    }
}

} // namespace vess::HOG::helper
