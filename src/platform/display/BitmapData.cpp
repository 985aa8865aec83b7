/*
 * Keeps the pixels in one row-major vector and clips coordinates before they index it. Operations
 * that touch pixels go through check(), which throws once dispose() has run. The writing methods
 * finish with markChanged(), which moves the version at once or, inside lock() and unlock(),
 * leaves a note for the outermost unlock(). draw() passes its work to a single process-wide drawer
 * that must be installed first.
 */
#include "platform/display/BitmapData.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Error.h"

namespace platform {

namespace {

// Built on first use, so setDrawer() works even when called from another file's static
// initialisation.
BitmapData::Drawer& drawerSlot() {
    static BitmapData::Drawer drawer;
    return drawer;
}

// Rectangles come from callers as doubles; casting a huge or NaN one to int would be undefined.
int toPixel(double v) {
    // NaN is the one value unequal to itself; std::clamp would let it through to the cast.
    if (!(v == v)) {
        return 0;
    }
    // The limit is 2^29, so a difference of two results is at most 2^30 and copyPixels can add one
    // more offset without leaving int.
    return static_cast<int>(std::clamp(v, -536870912.0, 536870912.0));
}

[[noreturn]] void invalid() {
    throw ArgumentError("Error #2015: Invalid BitmapData.", 2015);
}

// Source-over for non-premultiplied ARGB.
std::uint32_t blendOver(std::uint32_t src, std::uint32_t dst) {
    std::uint32_t sa = src >> 24;
    if (sa == 0xFF) {
        return src;
    }
    if (sa == 0) {
        return dst;
    }
    // Half red 0x80FF0000 over solid blue 0xFF0000FF: outA = 128 + 255 * 127 / 255 = 255, red
    // becomes 128 and blue 127, giving 0xFF80007F.
    std::uint32_t da = dst >> 24;
    std::uint32_t outA = sa + da * (255 - sa) / 255;
    if (outA == 0) {
        return 0;
    }
    auto ch = [&](int shift) {
        std::uint32_t s = (src >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
        // Each colour is weighted by its alpha, and dividing by outA turns the sum back into a
        // non-premultiplied value.
        return ((s * sa + d * da * (255 - sa) / 255) / outA) & 0xFF;
    };
    return (outA << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
}

} // namespace

void BitmapData::setDrawer(Drawer drawer) {
    drawerSlot() = std::move(drawer);
}
bool BitmapData::hasDrawer() {
    return static_cast<bool>(drawerSlot());
}

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillColor)
    : width_(width), height_(height), transparent_(transparent) {
    // Both limits matter: 4096 x 4096 has legal sides but is 16777216 pixels, one over MAX_PIXELS.
    if (width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE ||
        std::int64_t(width) * height > MAX_PIXELS) {
        invalid();
    }
    pixels_.assign(std::size_t(width) * height, transparent ? fillColor : (fillColor | 0xFF000000u));
}

void BitmapData::check() const {
    if (disposed_) {
        invalid();
    }
}

int BitmapData::width() const {
    check();
    return width_;
}

int BitmapData::height() const {
    check();
    return height_;
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
    check();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return 0;
    }
    return pixels_[std::size_t(y) * width_ + x];
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
    check();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    pixels_[std::size_t(y) * width_ + x] = transparent_ ? argb : (argb | 0xFF000000u);
    markChanged();
}

void BitmapData::setPixel(int x, int y, std::uint32_t rgb) {
    check();
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    auto& p = pixels_[std::size_t(y) * width_ + x];
    // The stored alpha stays, which also keeps an opaque bitmap opaque without testing
    // transparent_.
    p = (p & 0xFF000000u) | (rgb & 0xFFFFFF);
    markChanged();
}

void BitmapData::fillRect(const Rectangle& r, std::uint32_t argb) {
    check();
    // Clip in doubles first, so that huge or NaN rectangles never reach an int.
    Rectangle c = r.intersection(rect());
    // Partly covered pixels are filled whole: x from 1.5 to 3.2 becomes columns 1 to 3. The
    // bitmap's edges are whole numbers, so rounding outward after the clip cannot step past them.
    if (!c.isEmpty()) {
        double l = std::floor(c.x), t = std::floor(c.y);
        c = Rectangle(l, t, std::ceil(c.right()) - l, std::ceil(c.bottom()) - t);
    }
    if (c.isEmpty()) {
        return;
    }
    std::uint32_t v = transparent_ ? argb : (argb | 0xFF000000u);
    for (int y = int(c.y); y < int(c.bottom()); ++y) {
        std::fill_n(pixels_.begin() + std::ptrdiff_t(y) * width_ + int(c.x), int(c.width), v);
    }
    markChanged();
}

void BitmapData::copyPixels(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                            bool mergeAlpha) {
    check();
    source.check();
    // Edges, each clamped, so that the integer clipping below cannot overflow.
    int sx = toPixel(std::floor(sourceRect.x)), sy = toPixel(std::floor(sourceRect.y));
    // The size comes from the rounded edges, not from the width: x = 0.5 with width 1 spans
    // columns 0 and 1, so w is 2.
    int w = toPixel(std::ceil(sourceRect.right())) - sx, h = toPixel(std::ceil(sourceRect.bottom())) - sy;
    int dx = toPixel(std::floor(destPoint.x)), dy = toPixel(std::floor(destPoint.y));
    // Clip against the source, then against the destination, moving both origins together.
    if (sx < 0) {
        // With sx = -3, w = 10 and dx = 5 this leaves sx = 0, w = 7 and dx = 8, so the remaining
        // pixels still land where they would have.
        w += sx;
        dx -= sx;
        sx = 0;
    }
    if (sy < 0) {
        h += sy;
        dy -= sy;
        sy = 0;
    }
    if (dx < 0) {
        w += dx;
        sx -= dx;
        dx = 0;
    }
    if (dy < 0) {
        h += dy;
        sy -= dy;
        dy = 0;
    }
    // An origin past the right or bottom edge makes these negative, hence the test for <= 0, which
    // also leaves the version alone.
    w = std::min({w, source.width_ - sx, width_ - dx});
    h = std::min({h, source.height_ - sy, height_ - dy});
    if (w <= 0 || h <= 0) {
        return;
    }
    std::vector<std::uint32_t> snapshot;
    const std::uint32_t* src = source.pixels_.data();
    int srcStride = source.width_;
    if (&source == this) {
        // Rows may overlap, and a direct copy would read pixels it had already overwritten. The
        // snapshot holds just the clipped rectangle, so its stride is w and its origin 0.
        snapshot.resize(std::size_t(w) * h);
        for (int y = 0; y < h; ++y) {
            std::copy_n(pixels_.begin() + std::ptrdiff_t(sy + y) * width_ + sx, w,
                        snapshot.begin() + std::ptrdiff_t(y) * w);
        }
        src = snapshot.data();
        srcStride = w;
        sx = sy = 0;
    }
    bool srcOpaque = !source.transparent_;
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* s = src + std::ptrdiff_t(sy + y) * srcStride + sx;
        std::uint32_t* d = pixels_.data() + std::ptrdiff_t(dy + y) * width_ + dx;
        for (int x = 0; x < w; ++x) {
            std::uint32_t v = s[x];
            if (mergeAlpha && !srcOpaque) {
                v = blendOver(v, d[x]);
            }
            d[x] = transparent_ ? v : (v | 0xFF000000u);
        }
    }
    markChanged();
}

std::shared_ptr<BitmapData> BitmapData::clone() const {
    check();
    // The copy starts unlocked with its own version count; the fill value is overwritten by the
    // next line.
    auto copy = std::make_shared<BitmapData>(width_, height_, transparent_, 0);
    copy->pixels_ = pixels_;
    return copy;
}

void BitmapData::draw(const DisplayObject& source, const Matrix* matrix, const ColorTransform* colorTransform,
                      const Rectangle* clipRect, bool smoothing) {
    check();
    if (!drawerSlot()) {
        throw Error("BitmapData.draw: no renderer is installed to draw display objects");
    }
    // If the drawer throws, markChanged() is not reached.
    drawerSlot()(*this, source, matrix, colorTransform, clipRect, smoothing);
    markChanged();
}

void BitmapData::dispose() {
    if (disposed_) {
        return;
    }
    // A second call returns early, so the version moves once. It is raised directly rather than
    // through markChanged(), so a lock does not hide the disposal.
    disposed_ = true;
    pixels_.clear();
    pixels_.shrink_to_fit();
    width_ = height_ = 0;
    ++version_;
}

void BitmapData::lock() {
    ++lockDepth_;
}

void BitmapData::unlock() {
    if (lockDepth_ == 0) {
        return;
    }
    // Locks nest: after two lock() calls only the second unlock() can move the version.
    if (--lockDepth_ == 0 && changedWhileLocked_) {
        changedWhileLocked_ = false;
        ++version_;
    }
}

const std::vector<std::uint32_t>& BitmapData::pixels() const {
    check();
    return pixels_;
}

std::vector<std::uint32_t>& BitmapData::mutablePixels() {
    check();
    return pixels_;
}

void BitmapData::markChanged() {
    if (lockDepth_ > 0) {
        changedWhileLocked_ = true;
    } else {
        ++version_;
    }
}

} // namespace platform
