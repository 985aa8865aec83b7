/*
 * Cuts a rectangular hole in the dimmed area, tests taps against it and can move it while the
 * overlay is shown. `make` stores the rectangle and runs the base's `build`, which calls back for
 * the drawing and the arrow. The rectangle stays in design units throughout, and stage points are
 * converted with the UI scale read at the last drawing.
 */
#include "vess/tutorial/ui/highlightUI/RectangleCutHighlightUI.h"

#include <utility>

#include "platform/core/ClassRegistry.h"
#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"
#include "r51core/device/StageReference.h"

namespace vess::tutorial::ui::highlightUI {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<RectangleCutHighlightUI>(
        RectangleCutHighlightUI::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

std::shared_ptr<RectangleCutHighlightUI> RectangleCutHighlightUI::make(const platform::Rectangle& rect,
                                                                       ClickFunction clickFunction,
                                                                       double alpha, std::string arrowLoc) {
    auto overlay =
        create<RectangleCutHighlightUI>(rect, std::move(clickFunction), alpha, std::move(arrowLoc));
    // Needs the finished object, because `build` takes a shared pointer to it and calls its
    // overrides.
    overlay->build();
    return overlay;
}

RectangleCutHighlightUI::RectangleCutHighlightUI(ConstructionKey key, const platform::Rectangle& rect,
                                                 ClickFunction clickFunction, double alpha,
                                                 std::string arrowLoc)
    : CutHighlightBaseUI(key, std::move(clickFunction), alpha, std::move(arrowLoc)),
      _rectangleHeight(rect.height), _rectangleWidth(rect.width), _rectangleX(rect.x), _rectangleY(rect.y) {}

void RectangleCutHighlightUI::drawPrimaryCutLayer() {
    // Replaces the inverse that `build` stored with the plain scale. The geometry itself is not
    // converted, so this can run again for each `updateUI`.
    uiScaleFactor = r51core::device::StageReference::stageUIscaleX();
    drawTopLayer([this](platform::Graphics& g) {
        g.drawRect(_rectangleX, _rectangleY, _rectangleWidth, _rectangleHeight);
    });
}

void RectangleCutHighlightUI::positionArrow() {
    place(true);
}

// Sets the arrow just outside the middle of the named side. A cut at (100, 50) of 200 by 80 puts a
// "bottom" arrow at (200, 140), 10 below the edge.
void RectangleCutHighlightUI::place(bool add) {
    if (_arrowLoc.empty()) {
        return;
    }
    const double x = _rectangleX;
    const double y = _rectangleY;
    const double w = _rectangleWidth;
    const double h = _rectangleHeight;
    if (_arrowLoc == "bottom") {
        placeArrow(x + w / 2, y + h + ARROW_PADDING, 90, add);
    } else if (_arrowLoc == "left") {
        placeArrow(x - ARROW_PADDING, y + h / 2, 180, add);
    } else if (_arrowLoc == "top") {
        placeArrow(x + w / 2, y - ARROW_PADDING, 270, add);
    } else if (_arrowLoc == "right") {
        placeArrow(x + w + ARROW_PADDING, y + h / 2, 0, add);
    } else if (add) {
        placeArrow(0, 0, 0, true);
    }
}

bool RectangleCutHighlightUI::checkPointIn(double x, double y) const {
    if (_rectangleWidth < 0 || _rectangleHeight < 0) {
        return false;
    }
    // At UI scale 2 a cut from 100 to 300 accepts a stage x of 600, which becomes 300, and refuses
    // 602, which becomes 301.
    const double px = x / uiScaleFactor;
    const double py = y / uiScaleFactor;
    return _rectangleX <= px && px <= _rectangleX + _rectangleWidth && _rectangleY <= py &&
           py <= _rectangleY + _rectangleHeight;
}

void RectangleCutHighlightUI::updateUI(const platform::Rectangle& geometry) {
    _rectangleHeight = geometry.height;
    _rectangleWidth = geometry.width;
    _rectangleX = geometry.x;
    _rectangleY = geometry.y;
    // The old layer has to go, or two dimmed layers would overlap and the old one would cover the
    // new hole.
    if (_topLayer && _topLayer->parent() == display().get()) {
        display()->removeChild(_topLayer);
    }
    // Drawn again as well, so the catcher follows the present size of the game area.
    drawCatcher();
    drawPrimaryCutLayer();
    // An arrow that is not on the display, for instance because it failed, is not brought in by a
    // move.
    if (arrowShown()) {
        place(false);
    }
}

std::optional<platform::Point> RectangleCutHighlightUI::cutCentreOnStage() const {
    if (!_uiInitialized) {
        return std::nullopt;
    }
    // The reverse of the hit test's division: a centre of (200, 90) at UI scale 2 is reported as
    // (400, 180).
    return platform::Point{(_rectangleX + _rectangleWidth / 2) * uiScaleFactor,
                           (_rectangleY + _rectangleHeight / 2) * uiScaleFactor};
}

} // namespace vess::tutorial::ui::highlightUI
