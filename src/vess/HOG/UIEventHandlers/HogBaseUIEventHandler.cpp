/*
 * Feeds one scene's touches, gestures and wheel into two outlets: the pinch-zoom helper, which
 * moves the camera, and the HOG event bus, which hears of finds. A touch goes through onTouch to
 * the began, moved or ended step; a began touch is hit-tested in scene-root coordinates and
 * selects an object or counts as a miss. Enough misses in a short time raise an overlay that a
 * main-loop task takes down again. The flag _canPan links touches and gestures: zooming clears it,
 * tryEnablePanning sets it. The helper exists from initialize on, so that must run first.
 */
#include "vess/HOG/UIEventHandlers/HogBaseUIEventHandler.h"

#include <any>
#include <cstdlib>
#include <string>

#include "platform/core/Error.h"
#include "platform/core/Timer.h"
#include "platform/core/TimerEvent.h"
#include "platform/display/Capabilities.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Multitouch.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TransformGestureEvent.h"
#include "platform/gpu/DisplayObjectContainer.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/Stage.h"
#include "platform/gpu/Touch.h"
#include "platform/gpu/TouchEvent.h"
#include "platform/text/TextField.h"
#include "r51core/device/StageReference.h"
#include "vess/HOG/controllers/HintController.h"
#include "vess/HOG/helper/BasePinchZoomHelper.h"
#include "vess/HOG/helper/MobilePinchZoomHelper.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/HOG/managers/HogScenePlay.h"
#include "vess/HOG/ui/ZoomQuadrantMiniMap.h"
#include "vess/HOG/ui/hud/BaseHOGSceneTopHudShared.h"
#include "vess/HOG/ui/hud/TooManyClicks.h"
#include "vess/events/hog/HogEvent.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/WorldHudAccess.h"
#include "vess/managers/hog/HOGEventManager.h"
#include "vess/worldengine/collision/rtree/CollisionRectUtils.h"

namespace vess::HOG::UIEventHandlers {

namespace {

using events::hog::HogEvent;
using r51core::device::StageReference;

double nowMs() {
    return platform::MainLoop::instance().clock().wallMs();
}

vess::managers::hog::HOGEventManager& bus() {
    return vess::managers::hog::HOGEventManager::instance();
}

// The whole part of a countdown text; anything else reads as 0.
std::int32_t wholeNumberOf(const std::string& text) {
    // strtol stops at the first character that is no digit, so "4 s" gives 4; when it reads
    // nothing, end stays at the start of the text.
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    return end == text.c_str() ? 0 : static_cast<std::int32_t>(value);
}

} // namespace

HogBaseUIEventHandler::HogBaseUIEventHandler(double width, double height)
    : HogBaseUIEventHandler(width, height, managers::HogManager::instance().scenePlay().moduleParts()) {}

// Stores values only. _pinchZoomHelper stays null until initialize, so pinchZoomHelper() must not
// be called before that.
HogBaseUIEventHandler::HogBaseUIEventHandler(double width, double height, managers::HogModuleParts parts)
    : parts_(std::move(parts)), _sceneWidth(width), _sceneHeight(height) {}

// The listeners and both main-loop tasks hold a bare `this`, so each is dropped here before the
// members they use are destroyed.
HogBaseUIEventHandler::~HogBaseUIEventHandler() {
    stopInput();
    bus_.clear();
    auto& loop = platform::MainLoop::instance();
    // A task id of 0 means nothing is pending; each task sets its own id back to 0 when it runs.
    if (unblockTask_ != 0) {
        loop.cancel(unblockTask_);
    }
    if (dropTimerTask_ != 0) {
        loop.cancel(dropTimerTask_);
    }
    timerTick_ = platform::ScopedListener();
    if (_timer) {
        _timer->stop();
    }
    // A block still standing would cover the next screen for good: the module that raised it goes.
    if (_overlayClickBlocker && _overlayClickBlocker->parent() != nullptr) {
        _overlayClickBlocker->parent()->removeChild(_overlayClickBlocker.get());
    }
    if (_pinchZoomHelper) {
        _pinchZoomHelper->dispose();
    }
}

// The order matters: the camera helper is made first, then the scene is placed through it, and the
// listeners come last because their handlers use the helper without a null test.
void HogBaseUIEventHandler::initialize() {
    if (!parts_.scene) {
        throw platform::Error("the input handler needs the module's scene");
    }
    _sizeLimitForBoundHit = parts_.retina ? SIZE_LIMIT_RETINA : SIZE_LIMIT;
    const double dpi = platform::Capabilities::screenDPI();
    // Screen height in inches decides the camera: 1080 pixels at 400 dpi are 2.7 inches, a phone,
    // while 2048 at 264 are about 7.8, not one. An unknown dpi of 0 counts as not a phone and
    // avoids the division.
    phone_ = dpi > 0 && platform::Capabilities::screenResolutionY() / dpi < PHONE_HEIGHT_INCHES;
    if (phone_) {
        _pinchZoomHelper = std::make_unique<helper::MobilePinchZoomHelper>(parts_.scene, _sceneWidth,
                                                                           _sceneHeight, parts_.camera);
        if (parts_.zoomMiniMap) {
            parts_.zoomMiniMap->unHide();
        }
    } else {
        _pinchZoomHelper = std::make_unique<helper::BasePinchZoomHelper>(parts_.scene, _sceneWidth,
                                                                         _sceneHeight, parts_.camera);
    }
    setUpIntialScenePositionOnScreen();

    // Without a GPU stage no touch listener is added, so the scene has to be on its stage by now.
    if (auto* gpuStage = parts_.scene->stage()) {
        input_.emplace_back(
            gpuStage->addEventListener(platform::gpu::TouchEvent::TOUCH, [this](platform::Event& e) {
                onTouch(static_cast<platform::gpu::TouchEvent&>(e));
            }));
    }
    platform::Multitouch::setInputMode(platform::Multitouch::GESTURE);
    if (auto* stage = StageReference::stage()) {
        input_.emplace_back(stage->addEventListener(
            platform::TransformGestureEvent::GESTURE_ZOOM,
            [this](platform::Event& e) { onZoomGesture(static_cast<platform::TransformGestureEvent&>(e)); }));
        input_.emplace_back(stage->addEventListener(platform::MouseEvent::MOUSE_WHEEL,
                                                    [this](platform::Event& e) { onWheel(e); }));
        input_.emplace_back(
            stage->addEventListener(platform::Event::RESIZE, [this](platform::Event& e) { onResize(e); }));
    }
    // Kept apart from input_ so that MODULE_ENDED can clear the input listeners without destroying
    // the listener that is running. Region switches therefore still work after reset, until the
    // handler is destroyed.
    bus_.emplace_back(
        bus().addEventListener(HogEvent::MODULE_ENDED, [this](platform::Event&) { stopInput(); }));
    bus_.emplace_back(bus().addEventListener(HogEvent::SWITCH_REGION, [this](platform::Event& e) {
        const auto& params = static_cast<HogEvent&>(e).params();
        // The pointer form of any_cast gives null for another type, so an event whose payload is
        // not an int is ignored.
        if (const int* region = std::any_cast<int>(&params)) {
            _pinchZoomHelper->switchRegionTo(*region);
        }
    }));
}

void HogBaseUIEventHandler::setUpIntialScenePositionOnScreen() {
    _pinchZoomHelper->initScene();
}

void HogBaseUIEventHandler::reset() {
    stopInput();
}

// Leaves the bus listeners, a standing block and its pending tasks alone. Only initialize adds
// input listeners.
void HogBaseUIEventHandler::stopInput() {
    input_.clear();
}

// --- touches

void HogBaseUIEventHandler::onTouch(platform::gpu::TouchEvent& event) {
    // A conversation covers the scene: the touch is the conversation's, and the idle hint goes on.
    if (parts_.worldHud != nullptr && parts_.worldHud->viewMode() == CONVERSATION_POPUP_VIEW) {
        return;
    }
    const auto touches = event.getTouches(parts_.scene.get());
    std::vector<platform::gpu::Touch> moving;
    for (const auto& touch : touches) {
        if (touch.phase == platform::gpu::TouchPhase::Moved) {
            moving.push_back(touch);
        }
    }
    // Counts the touches moving in this event. Three or more match none of the branches and merely
    // restart the idle hint.
    if (moving.size() == 2) {
        // A pinch: the runtime's gesture moves the camera.
        _canPan = false;
    } else if (moving.size() == 1) {
        // A move counts as a pan only while panning is allowed; the flag remembers it until the
        // touch ends.
        if (_canPan) {
            onTouchPhaseMoved(moving.front());
            _wrongClicksFlag = true;
        }
    } else if (moving.empty() && !touches.empty()) {
        const auto& touch = touches.front();
        if (touch.phase == platform::gpu::TouchPhase::Began) {
            // The hit test comes before panning is allowed again, so every new touch is tried as a
            // find first, even on a zoomed scene.
            onTouchPhaseBegan(touch);
            tryEnablePanning();
        } else if (touch.phase == platform::gpu::TouchPhase::Ended) {
            // The miss that began this touch was a pan: it is taken back.
            if (_wrongClicksFlag) {
                // Example: a miss raises the count to 1, the finger then pans, and lifting it
                // brings the count back to 0. The test keeps the count from going negative when
                // the touch began on an object, which had already set it to 0.
                if (wrongClicksCount > 0) {
                    --wrongClicksCount;
                }
                _wrongClicksFlag = false;
            }
            onTouchPhaseEnd(touch);
        }
    }
    restartIdleHint();
}

void HogBaseUIEventHandler::restartIdleHint() {
    // Every touch that is not left to a conversation ends here, so a module without a hint
    // controller fails on its first one.
    if (parts_.hintController == nullptr) {
        throw platform::Error("hint controller is coming as null");
    }
    parts_.hintController->resetIdleTimer();
    parts_.hintController->removeIdleArrow();
    parts_.hintController->restartIdleTimer();
}

// Gives the point in the space in which the root's children are placed, as hogHitTest expects. The
// scene stands in when there is no root.
platform::Point HogBaseUIEventHandler::toSceneRoot(const platform::gpu::Touch& touch) const {
    const platform::Point global(touch.globalX, touch.globalY);
    if (parts_.root) {
        return parts_.root->globalToLocal(global);
    }
    return parts_.scene->globalToLocal(global);
}

void HogBaseUIEventHandler::onTouchPhaseBegan(const platform::gpu::Touch& touch) {
    _pinchZoomHelper->setDeltaX(0);
    _pinchZoomHelper->setDeltaY(0);
    startTouchPoint = toSceneRoot(touch);
    // A hit ends the run of misses even if selectHiddenObject then refuses the object.
    if (auto hit = hogHitTest(*startTouchPoint)) {
        wrongClicksCount = 0;
        selectHiddenObject(hit);
        return;
    }
    auto& rules = vess::managers::RuleManager::instance();
    // Misses in the tutorial scene are not counted, so they cannot block it.
    if (managers::HogManager::instance().getCurrentSceneName() == rules.getTutorialSceneKey()) {
        return;
    }
    ++wrongClicksCount;
    // The burst is timed from its first miss. With a tap count of 3 and a duration of 2000, misses
    // at 0, 900 and 2000 ms block the scene; with the last at 2001 they do not. Either way the
    // count returns to 0 and the next miss starts a new burst.
    if (wrongClicksCount == 1) {
        _wrongClicksTime = nowMs();
    } else if (wrongClicksCount >= rules.getSceneBlockTapCount()) {
        // The bound itself still counts as within the burst.
        if (nowMs() - _wrongClicksTime <= rules.getSceneBlockTapDuration()) {
            blockHOGGame();
            auto& loop = platform::MainLoop::instance();
            // An unblock still pending from an earlier block would lift this one too soon.
            if (unblockTask_ != 0) {
                loop.cancel(unblockTask_);
            }
            unblockTask_ = loop.callAfter(rules.getSceneBlockDuration(), [this] {
                unblockTask_ = 0;
                unBlockHOGGame();
            });
        }
        wrongClicksCount = 0;
    }
}

std::shared_ptr<platform::gpu::DisplayObject>
HogBaseUIEventHandler::hogHitTest(const platform::Point& point) {
    const auto& root = parts_.root;
    if (!root) {
        return nullptr;
    }
    // Later children are drawn above earlier ones, so walking backwards finds the topmost first.
    for (int i = root->numChildren() - 1; i >= 0; --i) {
        auto child = root->getChildAt(i);
        // Whatever cannot be found now never shields what can.
        if (!child || !canSelectObject(child)) {
            continue;
        }
        // Through the child's own matrix, not the stage's: a point on an edge stays on it.
        const platform::Point local = child->transformationMatrix().inverted().transformPoint(point);
        const platform::Rectangle bounds = child->getBounds(child.get());
        // An object that is short on either side is hit anywhere in its bounds, which makes thin
        // things easier to tap. With a limit of 35, a 20 by 200 object qualifies and a 100 by 100
        // one must pass its own hitTest below.
        if ((bounds.width < _sizeLimitForBoundHit || bounds.height < _sizeLimitForBoundHit) &&
            vess::worldengine::collision::CollisionRectUtils::containsPoint(bounds, local.x, local.y)) {
            return child;
        }
        if (child->hitTest(local, true)) {
            return child;
        }
    }
    return nullptr;
}

bool HogBaseUIEventHandler::canSelectObject(const std::shared_ptr<platform::gpu::DisplayObject>& object) {
    return managers::HogManager::instance().isObjectActive(object);
}

void HogBaseUIEventHandler::selectHiddenObject(const std::shared_ptr<platform::gpu::DisplayObject>& object) {
    if (_tutorialMode || !object || !parts_.topHogHud) {
        return;
    }
    // Only an object whose name has a slot in the top HUD is announced as found.
    if (!parts_.topHogHud->findSlotWithItemName(object->name())) {
        return;
    }
    HogEvent event(HogEvent::OBJECT_SELECT_EVENT, object);
    bus().dispatchEvent(event);
}

void HogBaseUIEventHandler::onTouchPhaseMoved(const platform::gpu::Touch& touch) {
    _pinchZoomHelper->onTouchPhaseMoved(touch);
}

void HogBaseUIEventHandler::onTouchPhaseEnd(const platform::gpu::Touch& touch) {
    _pinchZoomHelper->setDeltaX(0);
    _pinchZoomHelper->setDeltaY(0);
    endTouchPoint = toSceneRoot(touch);
    if (!startTouchPoint) {
        return;
    }
    const double dx = endTouchPoint.x - startTouchPoint->x;
    const double dy = endTouchPoint.y - startTouchPoint->y;
    // Squared lengths save the root: a travel of 30 by 10 gives exactly 1000 and is no drag, 32 by
    // 0 gives 1024 and is one.
    if (dx * dx + dy * dy > THRESHOLD_VALUE) {
        tryEnablePanning();
    }
}

// Only ever switches panning on; a pinch or a zoom step switches it off. The UI scale is brought
// to the current zoom at the same moment.
void HogBaseUIEventHandler::tryEnablePanning() {
    if (_pinchZoomHelper->isZoomed()) {
        _canPan = true;
        StageReference::setSceneUIscale(_pinchZoomHelper->zoom());
    }
}

// --- gestures and the wheel

void HogBaseUIEventHandler::onZoomGesture(platform::TransformGestureEvent& gesture) {
    if (gesture.phase == platform::TransformGestureEvent::PHASE_END) {
        _pinchZoomHelper->onZoomRelease();
        if (_tutorialMode) {
            HogEvent released(HogEvent::RELEASE_ZOOM_EVENT);
            bus().dispatchEvent(released);
        }
        // Asked after onZoomRelease, so the decision rests on the zoom the gesture ended with.
        tryEnablePanning();
        return;
    }
    _canPan = false;
    _pinchZoomHelper->tryZoom(&gesture);
}

void HogBaseUIEventHandler::onWheel(platform::Event& e) {
    auto& wheel = static_cast<platform::MouseEvent&>(e);
    // Over a widget the wheel is the widget's; Ctrl+wheel comes as the runtime's zoom gesture.
    if (wheel.delta == 0 || wheel.ctrlKey || e.target() != StageReference::stage()) {
        return;
    }
    // Only the sign of delta counts. The factors are 1.2 and about 0.83, so one notch up and one
    // down multiply to 1.
    const double factor = wheel.delta > 0 ? WHEEL_ZOOM : 1 / WHEEL_ZOOM;
    // One notch is a whole gesture: a step and its end.
    platform::TransformGestureEvent step(platform::TransformGestureEvent::GESTURE_ZOOM, true, false,
                                         platform::TransformGestureEvent::PHASE_UPDATE);
    step.scaleX = factor;
    step.scaleY = factor;
    step.stageX = wheel.stageX;
    step.stageY = wheel.stageY;
    // This step clears _canPan, and the end sent below lets it be set again.
    onZoomGesture(step);
    platform::TransformGestureEvent end(platform::TransformGestureEvent::GESTURE_ZOOM, true, false,
                                        platform::TransformGestureEvent::PHASE_END);
    end.stageX = wheel.stageX;
    end.stageY = wheel.stageY;
    onZoomGesture(end);
}

void HogBaseUIEventHandler::onResize(platform::Event& e) {
    if (e.target() != StageReference::stage()) {
        return;
    }
    // The new size has to be in place before the scene is moved within it.
    _pinchZoomHelper->resizeScene();
    _pinchZoomHelper->moveScene();
}

// --- the tap block

void HogBaseUIEventHandler::blockHOGGame() {
    auto* stage = StageReference::stage();
    if (!stage) {
        return;
    }
    // The overlay is filled, given its panel and countdown, and put on the stage last, so it
    // appears complete and above what is already there.
    _overlayClickBlocker = std::make_shared<platform::Sprite>();
    auto* g = _overlayClickBlocker->graphics();
    g->beginFill(0x000000, OVERLAY_ALPHA);
    g->drawRect(0, 0, stage->stageWidth(), stage->stageHeight());
    g->endFill();
    if (const auto& panel = parts_.tooManyClicks) {
        panel->showTooManyClicksSprite();
        _overlayClickBlocker->addChild(panel);
        if (const auto& text = panel->getTimerTxt()) {
            text->setText(std::to_string(BLOCK_COUNTDOWN_START));
        }
    }
    timerTick_ = platform::ScopedListener();
    if (_timer) {
        _timer->stop();
    }
    // Five ticks one second apart take the text from 5 to 0.
    _timer = std::make_unique<platform::Timer>(BLOCK_COUNTDOWN_STEP_MS, BLOCK_COUNTDOWN_START);
    timerTick_ = _timer->addEventListener(platform::TimerEvent::TIMER,
                                          [this](platform::Event&) { onCountdownTick(); });
    _timer->start();
    stage->addChild(_overlayClickBlocker);
}

// The number shown is the countdown's only state: each tick reads the text, subtracts one and
// writes it back. With no text, left stays 0 and the first tick stops the timer. The overlay does
// not depend on this; unblockTask_ removes it after the rules' own duration.
void HogBaseUIEventHandler::onCountdownTick() {
    const auto& panel = parts_.tooManyClicks;
    const auto& text = panel ? panel->getTimerTxt() : nullptr;
    std::int32_t left = 0;
    if (text) {
        left = wholeNumberOf(text->text()) - 1;
        text->setText(std::to_string(left));
    }
    if (left <= 0 && _timer) {
        _timer->stop();
        // Dropped after its own dispatch has returned.
        auto& loop = platform::MainLoop::instance();
        if (dropTimerTask_ == 0) {
            dropTimerTask_ = loop.callAfter(0, [this] {
                dropTimerTask_ = 0;
                // The listener is released before the timer it listens to.
                timerTick_ = platform::ScopedListener();
                _timer.reset();
            });
        }
    }
}

// Takes the overlay off its parent but keeps the object, so a second call does nothing.
// blockOverlay tests the parent for the same reason.
void HogBaseUIEventHandler::unBlockHOGGame() {
    if (_overlayClickBlocker && _overlayClickBlocker->parent() != nullptr) {
        _overlayClickBlocker->parent()->removeChild(_overlayClickBlocker.get());
    }
}

std::shared_ptr<platform::Sprite> HogBaseUIEventHandler::blockOverlay() const {
    return _overlayClickBlocker && _overlayClickBlocker->parent() != nullptr ? _overlayClickBlocker : nullptr;
}

} // namespace vess::HOG::UIEventHandlers
