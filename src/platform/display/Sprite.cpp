/*
 * Supplies the own-content bounds and hit tests of Sprite, Shape and Bitmap. The first two answer
 * from their vector graphics, Bitmap from its pixel data. Bounds are accumulated through acc and
 * any, which stay untouched when an object has nothing to show.
 */
#include "platform/display/Sprite.h"

#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"

namespace platform {

namespace {
// The first rectangle replaces acc instead of joining it, so whatever acc held before does not
// widen the result.
void addRect(const Matrix& m, const Rectangle& r, Rectangle& acc, bool& any) {
    Rectangle t = m.transformRect(r);
    acc = any ? acc.unionWith(t) : t;
    any = true;
}
} // namespace

Sprite::Sprite() {
    graphics_.owner_ = this;
}

void Sprite::accumulateOwnBounds(const Matrix& m, bool withStrokes, Rectangle& acc, bool& any) const {
    if (graphics_.empty()) {
        return;
    }
    const auto& g = graphics_.geometry();
    const Rectangle& r = withStrokes ? g.strokeBounds : g.fillBounds;
    // Graphics that are not empty may still yield no fills or strokes, and then must not add a
    // rectangle.
    if (!g.fills.empty() || !g.strokes.empty()) {
        addRect(m, r, acc, any);
    }
}

bool Sprite::hitsOwnContent(const Point& local) const {
    return !graphics_.empty() && graphics_.hitTest(local.x, local.y);
}

Shape::Shape() {
    graphics_.owner_ = this;
}

void Shape::accumulateOwnBounds(const Matrix& m, bool withStrokes, Rectangle& acc, bool& any) const {
    if (graphics_.empty()) {
        return;
    }
    const auto& g = graphics_.geometry();
    if (!g.fills.empty() || !g.strokes.empty()) {
        addRect(m, withStrokes ? g.strokeBounds : g.fillBounds, acc, any);
    }
}

bool Shape::hitsOwnContent(const Point& local) const {
    return !graphics_.empty() && graphics_.hitTest(local.x, local.y);
}

Bitmap::Bitmap(std::shared_ptr<BitmapData> data, const std::string& pixelSnapping, bool smoothing)
    : bitmapData_(std::move(data)), pixelSnapping_(pixelSnapping), smoothing_(smoothing) {}

void Bitmap::setBitmapData(std::shared_ptr<BitmapData> data) {
    // Null is accepted: the bitmap then has no bounds and takes no hits.
    bitmapData_ = std::move(data);
    invalidateRender();
}

void Bitmap::setSmoothing(bool v) {
    if (v != smoothing_) {
        smoothing_ = v;
        invalidateRender();
    }
}

void Bitmap::accumulateOwnBounds(const Matrix& m, bool, Rectangle& acc, bool& any) const {
    if (bitmapData_ && !bitmapData_->disposed()) {
        addRect(m, bitmapData_->rect(), acc, any);
    }
}

bool Bitmap::hitsContent(const Point& local, bool forInput) const {
    if (forInput) {
        // For input the whole rectangle counts, transparent pixels included; otherwise the pixel's
        // alpha decides.
        return bitmapData_ && !bitmapData_->disposed() && bitmapData_->rect().containsPoint(local);
    }
    return hitsOwnContent(local);
}

bool Bitmap::hitsOwnContent(const Point& local) const {
    // Checked before the pixel is read, so the coordinates lie within the bitmap's rectangle.
    if (!bitmapData_ || bitmapData_->disposed() || !bitmapData_->rect().containsPoint(local)) {
        return false;
    }
    // The top byte is alpha: 0x80FF0000 gives 0x80, a hit, and 0x00FFFFFF gives 0, a miss.
    // Coordinates are truncated, so 3.7 reads pixel 3.
    return (bitmapData_->getPixel32(int(local.x), int(local.y)) >> 24) != 0;
}

} // namespace platform
