/*
 * Replaces free zooming with jumps between the whole scene and four zoomed quadrants. A pinch only
 * picks zoom in or zoom out, and a drag is summed until it counts as a swipe to another quadrant.
 * `region` holds the present quadrant, and `setSectionPoints` must run before `quadrantPoint` is
 * asked for its place. `swiping` is true while a change of quadrant is tweening and keeps further
 * pinches and swipes out until the tween's end clears it.
 */
#include "vess/HOG/helper/MobilePinchZoomHelper.h"

#include <cmath>
#include <utility>

#include "platform/core/Error.h"
#include "platform/display/TransformGestureEvent.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/Touch.h"
#include "r51core/device/StageReference.h"
#include "vess/HOG/helper/ICameraSurround.h"
#include "vess/common/GpuAppSize.h"
#include "vess/events/hog/HogEvent.h"
#include "vess/managers/TutorialStatus.h"
#include "vess/managers/hog/HOGEventManager.h"

namespace vess::HOG::helper {

MobilePinchZoomHelper::MobilePinchZoomHelper(std::shared_ptr<platform::gpu::Sprite> scene, double sceneWidth,
                                             double sceneHeight, ICameraSurround* surround)
    : BasePinchZoomHelper(std::move(scene), sceneWidth, sceneHeight, surround),
      gpuWidth_(common::GpuAppSize::width()), gpuHeight_(common::GpuAppSize::height()) {
    // Takes the place of the base value of 1.3. `ZOOM_LIMIT` is not applied to it: a UI scale of
    // 1.5 gives 2.4.
    zoomInScale = 1.6 * r51core::device::StageReference::stageUIscaleX();
}

void MobilePinchZoomHelper::tryZoom(const platform::TransformGestureEvent* gesture) {
    if (gesture == nullptr || hintMode() || swiping) {
        return;
    }
    // One axis growing is enough for a zoom-in, whatever the other does.
    if (gesture->scaleX > 1 || gesture->scaleY > 1) {
        // The size of the gesture does not matter, and once zoomed in a further spread is ignored.
        if (!zoomedIn) {
            zoomedIn = true;
            zoomAtPoint(zoomInScale, platform::Point(gesture->stageX, gesture->stageY));
        }
    } else if (gesture->scaleX < 1 || gesture->scaleY < 1) {
        if (disableZoomOutMode) {
            return;
        }
        if (zoomedIn) {
            toggleFullScene();
        }
    }
}

void MobilePinchZoomHelper::setSectionPoints() {
    if (!surround_ || !surround_->hasHud()) {
        throw platform::Error("_hogUI or topHogHud is coming null");
    }
    // Scene positions that bring each corner into view. With a 1000 by 600 screen, bounds of 800
    // by 500, zoom 2 and a HUD of 60, the left and right x are 0 and -600, the top and bottom y 60
    // and -400.
    const double k = zoomInScale;
    const double top = hudHeight();
    const double bottom = gpuHeight_ - k * _origBounds.height;
    const double left = 0;
    const double right = gpuWidth_ - k * _origBounds.width;
    tlPoint = platform::Point(left, top);
    trPoint = platform::Point(right, top);
    blPoint = platform::Point(left, bottom);
    brPoint = platform::Point(right, bottom);
}

platform::Point MobilePinchZoomHelper::quadrantPoint(int q) const {
    switch (q) {
    case TOP_LEFT:
        return tlPoint;
    case TOP_RIGHT:
        return trPoint;
    case BOTTOM_LEFT:
        return blPoint;
    case BOTTOM_RIGHT:
        return brPoint;
    default:
        return platform::Point(sceneInitX, sceneInitY);
    }
}

void MobilePinchZoomHelper::zoomAtPoint(double scale, platform::Point point) {
    // Callers set `zoomedIn` first, as it chooses between a quadrant and the whole scene.
    if (zoomedIn) {
        setSectionPoints();
        if (hintMode()) {
            swiping = false;
            return;
        }
        // Half the scene's size as shown before this zoom. With 1000 by 500 on show, a point at
        // (300, 400) is left of 500 and below 250, so it picks the bottom left.
        const double w = _scene->width() / 2;
        const double h = _scene->height() / 2;
        if (point.x < w && point.y < h) {
            region = TOP_LEFT;
        } else if (point.x > w && point.y < h) {
            region = TOP_RIGHT;
        } else if (point.x < w && point.y > h) {
            region = BOTTOM_LEFT;
        } else {
            // Either middle line counts as the bottom right.
            region = BOTTOM_RIGHT;
        }
        point = quadrantPoint(region);
    } else {
        region = FULL;
    }
    // Set before the tween starts, because without a stage the end callback runs inside
    // `tweenScene`; setting it afterwards would leave it true.
    swiping = true;
    tweenScene(scale, point.x, point.y, [this] {
        swiping = false;
        if (auto cb = std::exchange(zoomOutCompleteCB_, nullptr)) {
            cb();
        }
    });
    cullObjectsInZoomedArea();
}

void MobilePinchZoomHelper::toggleFullScene(std::function<void()> zoomOutCompleteCB) {
    stopSceneTween();
    swiping = false;
    zoomedIn = false;
    zoomOutCompleteCB_ = std::move(zoomOutCompleteCB);
    zoomAtPoint(_origScale, platform::Point(sceneInitX, sceneInitY));
}

void MobilePinchZoomHelper::onTouchPhaseMoved(const platform::gpu::Touch& touch) {
    if (hintMode()) {
        swiping = false;
        return;
    }
    // Summed over events, so a slow drag counts as much as a quick one once either axis passes the
    // threshold.
    _deltaX += touch.globalX - touch.previousGlobalX;
    _deltaY += touch.globalY - touch.previousGlobalY;
    if (std::abs(_deltaX) > DELTA_CONST || std::abs(_deltaY) > DELTA_CONST) {
        shiftQuad(_deltaX, _deltaY);
        if (!vess::managers::TutorialStatus::get().isFirstTutorialPlayed()) {
            events::hog::HogEvent event(events::hog::HogEvent::SWIPE_ACTION_END_EVENT);
            ::vess::managers::hog::HOGEventManager::instance().dispatchEvent(event);
        }
        // Cleared even when `shiftQuad` did nothing, so the next swipe has to build up from 0.
        _deltaX = 0;
        _deltaY = 0;
    }
}

std::string MobilePinchZoomHelper::swipeDirection(double dx, double dy, int q) {
    constexpr double T = DELTA_CONST;
    // Diagonals first, each only from its own quadrant; otherwise the dominant axis decides.
    if (dx > T && dy > T && q == BOTTOM_RIGHT) {
        return "north_west";
    }
    if (dx > T && dy < -T && q == TOP_RIGHT) {
        return "south_west";
    }
    if (dx < -T && dy > T && q == BOTTOM_LEFT) {
        return "north_east";
    }
    if (dx < -T && dy < -T && q == TOP_LEFT) {
        return "south_east";
    }
    // Directions say where the view goes, opposite to the fingers: a drag to the right shows the
    // west. From q = 1, dx = 2T and dy = T / 2 match the first row and give west; from q = 0 the
    // same drag gives an empty string, as nothing lies further west.
    struct Row {
        bool movement;
        bool condition;
        const char* direction;
    };
    // The plain numbers are the region constants, which run clockwise from 0 at the top left to 3
    // at the bottom left.
    const Row rows[] = {
        {dx > 0 && dy > 0 && dx > dy, dx > T && (q == 1 || q == 2), "west"},
        {dx > 0 && dy < 0 && -dx<dy, dx> T && (q == 1 || q == 2), "west"},
        {dx > 0 && dy > 0 && dy > dx, dy > T && (q == 2 || q == 3), "north"},
        {dx < 0 && dy > 0 && -dy<dx, dy> T && (q == 2 || q == 3), "north"},
        {dx < 0 && dy < 0 && dx < dy, dx < -T && (q == 0 || q == 3), "east"},
        {dx < 0 && dy > 0 && -dx > dy, dx < -T && (q == 0 || q == 3), "east"},
        {dx < 0 && dy < 0 && dy < dx, dy < -T && (q == 0 || q == 1), "south"},
        {dx > 0 && dy < 0 && -dy > dx, dy < -T && (q == 0 || q == 1), "south"},
    };
    for (const Row& row : rows) {
        if (row.movement) {
            return row.condition ? row.direction : "";
        }
    }
    return "";
}

int MobilePinchZoomHelper::changeRegion(const std::string& direction, int q) {
    if (direction == "west") {
        return q == TOP_RIGHT ? TOP_LEFT : q == BOTTOM_RIGHT ? BOTTOM_LEFT : q;
    }
    if (direction == "east") {
        return q == TOP_LEFT ? TOP_RIGHT : q == BOTTOM_LEFT ? BOTTOM_RIGHT : q;
    }
    if (direction == "south") {
        return q == TOP_LEFT ? BOTTOM_LEFT : q == TOP_RIGHT ? BOTTOM_RIGHT : q;
    }
    if (direction == "north") {
        return q == BOTTOM_LEFT ? TOP_LEFT : q == BOTTOM_RIGHT ? TOP_RIGHT : q;
    }
    // Diagonals need no look at `q`, because `swipeDirection` gives them only from the opposite
    // quadrant.
    if (direction == "north_west") {
        return TOP_LEFT;
    }
    if (direction == "north_east") {
        return TOP_RIGHT;
    }
    if (direction == "south_west") {
        return BOTTOM_LEFT;
    }
    if (direction == "south_east") {
        return BOTTOM_RIGHT;
    }
    return q;
}

void MobilePinchZoomHelper::shiftQuad(double deltaX, double deltaY) {
    if (!zoomedIn) {
        return;
    }
    if (hintMode()) {
        swiping = false;
        return;
    }
    if (swiping) {
        return;
    }
    const std::string direction = swipeDirection(deltaX, deltaY, region);
    if (!direction.empty()) {
        swiping = true;
        // `region` changes first, since culling and the tween's target both read it.
        region = changeRegion(direction, region);
        cullObjectsInZoomedArea();
        setSectionPoints();
    }
    // Also runs without a direction, which brings the scene back to its present quadrant.
    tweenToQuadrant();
}

void MobilePinchZoomHelper::switchRegionTo(int newRegion) {
    if (hintMode()) {
        swiping = false;
        return;
    }
    if (newRegion == FULL) {
        throw platform::Error("this function doesnot support switch to full... use toggleFullScene()");
    }
    if (swiping) {
        return;
    }
    if (region == FULL) {
        // Set at once, because `tweenToQuadrant` keeps the scale it finds and changes only the
        // position.
        _scene->setScale(zoomInScale);
        zoomedIn = true;
    }
    swiping = true;
    region = newRegion;
    setSectionPoints();
    tweenToQuadrant();
    cullObjectsInZoomedArea();
}

void MobilePinchZoomHelper::tweenToQuadrant() {
    const platform::Point p = quadrantPoint(region);
    tweenScene(zoom(), p.x, p.y, [this] { swiping = false; });
}

void MobilePinchZoomHelper::cullObjectsInZoomedArea() {
    if (!surround_) {
        return;
    }
    surround_->setSelectedMiniMapRegion(region);
    // The mini map is marked either way; the flag only holds back the refill of the object list.
    if (!_disableObjectCulling) {
        surround_->cullItemsInRegion(region);
    }
}

} // namespace vess::HOG::helper
