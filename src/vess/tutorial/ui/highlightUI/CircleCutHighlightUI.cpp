/*
 * Draws a round hole in the dimmed area and tests taps against it. `make` checks the numbers,
 * creates the overlay and runs the base's `build`, which later calls back here to draw the cut and
 * then place the arrow. Drawing converts the geometry from stage pixels to design units, so the
 * arrow position, the hit test and the reported centre rely on it having run.
 */
#include "vess/tutorial/ui/highlightUI/CircleCutHighlightUI.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Error.h"
#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"
#include "vess/tutorial/ui/TutorialArrow.h"
#include "vess/ui/consts/UIFilters.h"

namespace vess::tutorial::ui::highlightUI {

namespace {
[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<CircleCutHighlightUI>(
        CircleCutHighlightUI::QUALIFIED_NAME, {});
    return true;
}();
} // namespace

std::shared_ptr<CircleCutHighlightUI>
CircleCutHighlightUI::make(platform::Point centre, double radius, ClickFunction clickFunction, double alpha,
                           std::string arrowLoc, double insideCirclePadding, const std::string& info) {
    // Checked first because a NaN would also reach `checkPointIn`, where clamping does not remove
    // it and the integer cast would be undefined.
    if (std::isnan(centre.x) || std::isnan(centre.y) || std::isnan(radius)) {
        throw platform::Error(std::string(NAN_ERROR) + info);
    }
    auto overlay = create<CircleCutHighlightUI>(centre, radius, std::move(clickFunction), alpha,
                                                std::move(arrowLoc), insideCirclePadding);
    // Kept out of the constructor, since `build` uses `shared_from_this` and calls this class's
    // overrides.
    overlay->build();
    return overlay;
}

CircleCutHighlightUI::CircleCutHighlightUI(ConstructionKey key, platform::Point centre, double radius,
                                           ClickFunction clickFunction, double alpha, std::string arrowLoc,
                                           double insideCirclePadding)
    : CutHighlightBaseUI(key, std::move(clickFunction), alpha, std::move(arrowLoc)), _circleX(centre.x),
      _circleY(centre.y), _circleRadius(radius), _insideCirclePadding(insideCirclePadding) {}

// Must run once per overlay, as a second run would scale the stored geometry again; `populateUI`
// guards this with `_uiInitialized`.
void CircleCutHighlightUI::drawPrimaryCutLayer() {
    // Stage pixels into design units; from here on taps are divided by the UI scale.
    _circleX *= uiScaleFactor;
    _circleY *= uiScaleFactor;
    _circleRadius *= uiScaleFactor;
    // At UI scale 2 `build` leaves 0.5 here: a centre at 400 becomes 200, and the factor then
    // turns into 2 for converting back.
    uiScaleFactor = 1 / uiScaleFactor;
    drawTopLayer([this](platform::Graphics& g) { g.drawCircle(_circleX, _circleY, _circleRadius); });
    _topLayer->setFilters({vess::ui::UIFilters::BLUR_FILTER()});
}

void CircleCutHighlightUI::positionArrow() {
    if (_arrowLoc.empty()) {
        return;
    }
    // The padding is a fraction of the radius, not a length: with radius 100 and padding 0.2, a
    // "bottom" arrow sits 80 below the centre. Zero or NaN puts it on the edge.
    const double fraction =
        std::isnan(_insideCirclePadding) || _insideCirclePadding == 0 ? 0 : _insideCirclePadding;
    const double inset = fraction * _circleRadius;
    const double cx = _circleX;
    const double cy = _circleY;
    const double r = _circleRadius;
    if (_arrowLoc == "bottom") {
        placeArrow(cx, cy + r - inset, 90, true);
    } else if (_arrowLoc == "left") {
        placeArrow(cx - r + inset, cy, 180, true);
    } else if (_arrowLoc == "top") {
        placeArrow(cx, cy - r + inset, 270, true);
    } else if (_arrowLoc == "right") {
        placeArrow(cx + r - inset, cy, 0, true);
    } else {
        // An unknown side name still shows the arrow, at the display's origin.
        placeArrow(0, 0, 0, true);
    }
}

bool CircleCutHighlightUI::checkPointIn(double x, double y) const {
    const double dx = x / uiScaleFactor - _circleX;
    const double dy = y / uiScaleFactor - _circleY;
    // Compares squares, so no root is needed. With radius 50, a point 20 away gives 400 - 2500 =
    // -2100, a hit, while a result of -0.5 is cut to 0 and misses. The clamp keeps huge distances
    // within the range of the cast.
    const double d = dx * dx + dy * dy - _circleRadius * _circleRadius;
    // Cut towards zero to a whole number, as the runtime's int conversion does: a point a hair
    // inside the edge counts as on it.
    const auto whole = static_cast<std::int32_t>(std::clamp(std::trunc(d), -2147483648.0, 2147483647.0));
    return whole < 0;
}

std::optional<platform::Point> CircleCutHighlightUI::cutCentreOnStage() const {
    // Before the drawing the centre is still in stage pixels and the factor not yet inverted, so
    // the product would be wrong.
    if (!_uiInitialized) {
        return std::nullopt;
    }
    return platform::Point{_circleX * uiScaleFactor, _circleY * uiScaleFactor};
}

} // namespace vess::tutorial::ui::highlightUI
