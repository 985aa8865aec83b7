/*
 * Holds the common parts of a tooltip, a background and an arrow on one sprite, and places them
 * beside a point. init attaches the parts and the pointer listeners, and position then sets the
 * arrow inside the tooltip and the tooltip on the screen according to the arrow's side. offsetX
 * and offsetY measure how far a planned place would stick out of the allowed area, and position
 * subtracts the result. The size comes from the background if there is one, otherwise from the
 * whole display.
 */
#include "r51core/ui/base/tooltips/BaseTooltip.h"

#include <algorithm>
#include <cmath>

#include "platform/core/ClassRegistry.h"
#include "platform/core/IntConversion.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "r51core/Game.h"
#include "r51core/managers/DeviceConfigManager.h"

namespace r51core::ui {

namespace {

[[maybe_unused]] const bool registered = [] {
    platform::ClassRegistry::instance().registerClass<BaseTooltip>(BaseTooltip::QUALIFIED_NAME, {});
    return true;
}();

// To the nearest whole number, halves upward.
double round(double v) {
    // Differs from std::round on negative halves: -2.5 becomes -2 here, not -3.
    return std::floor(v + 0.5);
}

// Shared by init and the destructor, so that every listener added is also removed.
const char* const POINTER_TYPES[] = {platform::MouseEvent::CLICK, platform::MouseEvent::MOUSE_DOWN,
                                     platform::MouseEvent::MOUSE_UP};

} // namespace

// The allowed area is the application's, widened by the padding on all sides, hence twice the
// padding in width and height. A padding of 10 and a width of 800 would give x from -10 to 810.
BaseTooltip::BaseTooltip(ConstructionKey key, bool disableMouseInteraction)
    : UIComponent(key, std::make_shared<platform::Sprite>()),
      bounds_(-AREA_PADDING, -AREA_PADDING, Game::appWidth() + 2 * AREA_PADDING,
              Game::appHeight() + 2 * AREA_PADDING) {
    if (disableMouseInteraction) {
        display()->setMouseEnabled(false);
        display()->setMouseChildren(false);
    }
}

BaseTooltip::~BaseTooltip() {
    if (const auto& d = display())
        for (const char* type : POINTER_TYPES)
            d->removeEventListener(type, this, &BaseTooltip::onPointer);
}

void BaseTooltip::render() {
    init();
}

void BaseTooltip::init() {
    const auto& d = display();
    if (!d)
        return;
    if (background_)
        d->addChild(background_);
    // An empty sprite stands in when no arrow was supplied. It is added after the background so
    // that it lies above it.
    if (!arrow_)
        arrow_ = std::make_shared<platform::Sprite>();
    d->addChild(arrow_);
    for (const char* type : POINTER_TYPES)
        d->addEventListener(type, this, &BaseTooltip::onPointer, false, 0, true);
}

// A press on a tooltip reaches none of the containers and layers that hold it.
void BaseTooltip::onPointer(platform::Event& e) {
    e.stopImmediatePropagation();
}

void BaseTooltip::onRemovedFromLayer() {
    if (disposeWhenRemoved)
        dispose();
}

// Resizes the background alone; position reads that size the next time it runs.
void BaseTooltip::setSize(double w, double h) {
    if (background_) {
        background_->setWidth(w);
        background_->setHeight(h);
    }
}

// Gives the signed overshoot, or 0 when the span fits. In an area from -10 to 810, a span starting
// at -30 gives -20 and one ending at 830 gives 20; subtracting either brings the tooltip back to
// the edge. The left side is tested first, so it wins when the span is too wide for both.
int BaseTooltip::offsetX(double xMin, double xMax) const {
    double left = bounds_.x;
    double right = bounds_.x + bounds_.width;
    return platform::toInt32(xMin < left ? xMin - left : xMax > right ? xMax - right : 0);
}

// Works as offsetX does, with the top edge winning.
int BaseTooltip::offsetY(double yMin, double yMax) const {
    double top = bounds_.y;
    double bottom = bounds_.y + bounds_.height;
    return platform::toInt32(yMin < top ? yMin - top : yMax > bottom ? yMax - bottom : 0);
}

void BaseTooltip::position(platform::Point& point, const std::string& arrowPos, double arrowOffset,
                           const platform::DisplayObject* expectedParent) {
    const auto& d = display();
    if (!d)
        return;
    // Runs before the width and height are read, so that a size it changes is taken into account.
    adjustWidthHeight();
    // The caller's own point is rounded, as it comes in by reference.
    point.x = round(point.x);
    point.y = round(point.y);
    const double W = background_ ? background_->width() : d->width();
    const double H = background_ ? background_->height() : d->height();
    // With an expected parent the point is in that parent's coordinates; without one it is taken
    // as global.
    platform::Point p = expectedParent != nullptr ? expectedParent->localToGlobal(point) : point;
    const double px = p.x;
    const double py = p.y;
    // This place stands when there is no arrow or its side is not a known name.
    d->setX(px);
    d->setY(py);
    if (!arrow_)
        return;

    const double A = arrowOffset;
    const double SR = startingRotation;
    const double U = managers::DeviceConfigManager::instance().getUIScaleFactor();
    auto& a = *arrow_;
    // The rotation first: a quarter turn swaps the arrow's width and height.
    auto turn = [&](double degrees) {
        a.setRotation(degrees);
        return std::pair<double, double>(a.width(), a.height());
    };
    if (arrowPos == "top") {
        auto [aw, ah] = turn(SR - 180);
        a.setX(round(W / 2 - topMultiplier * aw / 2));
        a.setY(topPadding);
        // With px 5, W 100 and a left edge at -10, the planned x is -45, the overshoot -35 and the
        // result -10.
        d->setX(round(px - W / 2 - offsetX(px - W / 2, px + W / 2)));
        d->setY(round(py + ah - 2));
    } else if (arrowPos == "bottom") {
        auto [aw, ah] = turn(SR);
        a.setX(round(W / 2 - bottomMultiplier * aw / 2));
        a.setY(round(H + A - 0.75 * bottomPadding * U));
        d->setX(round(px - W / 2 - offsetX(px - W / 2, px + W / 2)));
        // The arrow's height is kept free between tooltip and point: py 300, H 80 and ah 12 give a
        // y of 208 and a lower edge at 288.
        d->setY(round(py - H - ah - offsetY(py - H - ah, py)));
    } else if (arrowPos == "left") {
        auto [aw, ah] = turn(SR + 90);
        // The arrow's width plays no part on this side.
        static_cast<void>(aw);
        a.setX(leftPadding);
        a.setY(round(H / 2 + A + leftMultiplier * ah / 2));
        d->setX(round(px - offsetX(px, px + W)));
        d->setY(round(py - H / 2 - offsetY(py - H / 2, py + H / 2)));
    } else if (arrowPos == "right") {
        auto [aw, ah] = turn(SR + 270);
        a.setX(round(W + A - rightPadding));
        a.setY(round(H / 2 + A + rightMultiplier * ah / 2));
        // The tooltip lies wholly left of the point with the arrow's width between: px 500, W 200
        // and aw 10 give 290.
        d->setX(round(px - W - aw - offsetX(px - W - aw, px)));
        d->setY(round(py - H / 2));
    } else if (arrowPos == "top_left") {
        // The four corner forms set the arrow near one end, not in the middle, and do not use
        // offsetX.
        auto [aw, ah] = turn(SR - 180);
        a.setX(round(topMultiplier * aw / 2));
        a.setY(topPadding);
        // Reads the arrow's x back, so the arrow has to be placed first.
        d->setX(round(px - (a.x() + aw / 2)));
        d->setY(round(py + ah - 2));
    } else if (arrowPos == "top_right") {
        auto [aw, ah] = turn(SR - 180);
        a.setX(round(W - topMultiplier * aw * 3 / 2));
        a.setY(topPadding);
        d->setX(round(px - W + aw));
        d->setY(round(py + ah - 2));
    } else if (arrowPos == "bottom_left") {
        auto [aw, ah] = turn(SR);
        a.setX(round(aw * 3 / 2));
        a.setY(round(H + A - 1.25 * bottomPadding));
        d->setX(round(px - (a.x() - aw / 2)));
        d->setY(round(py - H - ah - offsetY(py - H - ah, py)));
    } else if (arrowPos == "bottom_right") {
        auto [aw, ah] = turn(SR);
        a.setX(round(W - aw / 2));
        a.setY(round(H + A - 1.25 * bottomPadding));
        d->setX(round(px - W + aw));
        d->setY(round(py - H - ah - offsetY(py - H - ah, py)));
    } else {
        return;
    }
    // Above the background again.
    d->addChild(arrow_);
}

} // namespace r51core::ui
