#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/display/Matrix.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"

namespace platform {

class ColorTransform;
class DisplayObject;

// Pixels in memory: 32-bit ARGB words (0xAARRGGBB), NOT premultiplied, row by row from the top
// left. A bitmap made opaque (`transparent` false) keeps every alpha at 0xFF. The renderer reads
// `pixels()` and uploads again whenever `version()` differs from the one it uploaded.
//
// Errors are the runtime's: a size outside 1..8191 (or over 16 777 215 pixels in all) and any use
// after dispose() throw ArgumentError "Error #2015: Invalid BitmapData.".
class BitmapData {
public:
    static constexpr int MAX_SIDE = 8191;
    static constexpr std::int64_t MAX_PIXELS = 16777215;

    // Renders a display object into a bitmap; installed by the renderer. Without one, draw() throws.
    using Drawer =
        std::function<void(BitmapData& target, const DisplayObject& source, const Matrix* matrix,
                           const ColorTransform* colorTransform, const Rectangle* clipRect, bool smoothing)>;
    static void setDrawer(Drawer drawer);
    [[nodiscard]] static bool hasDrawer();

    BitmapData(int width, int height, bool transparent = true, std::uint32_t fillColor = 0xFFFFFFFF);

    [[nodiscard]] int width() const;
    [[nodiscard]] int height() const;
    [[nodiscard]] bool transparent() const { return transparent_; }
    [[nodiscard]] Rectangle rect() const { return {0, 0, double(width()), double(height())}; }
    [[nodiscard]] bool disposed() const { return disposed_; }

    // Outside the bitmap: 0.
    [[nodiscard]] std::uint32_t getPixel32(int x, int y) const;
    [[nodiscard]] std::uint32_t getPixel(int x, int y) const { return getPixel32(x, y) & 0xFFFFFF; }
    // Outside the bitmap: nothing happens.
    void setPixel32(int x, int y, std::uint32_t argb);
    void setPixel(int x, int y, std::uint32_t rgb);
    // The rectangle is clipped to the bitmap.
    void fillRect(const Rectangle& rect, std::uint32_t argb);
    // Copies a rectangle of `source` to `destPoint`, clipped on both sides. With mergeAlpha the
    // source is blended over the destination; otherwise it replaces it. A copy from the bitmap into
    // itself works on a snapshot of the source rectangle.
    void copyPixels(const BitmapData& source, const Rectangle& sourceRect, const Point& destPoint,
                    bool mergeAlpha = false);
    [[nodiscard]] std::shared_ptr<BitmapData> clone() const;
    void draw(const DisplayObject& source, const Matrix* matrix = nullptr,
              const ColorTransform* colorTransform = nullptr, const Rectangle* clipRect = nullptr,
              bool smoothing = false);
    // Frees the pixels; the bitmap is unusable afterwards.
    void dispose();

    // While locked, pixel changes do not move version(); unlock() moves it once if anything changed,
    // so a batch of setPixel32 calls costs the renderer one upload.
    void lock();
    void unlock();

    [[nodiscard]] std::uint64_t version() const { return version_; }
    [[nodiscard]] const std::vector<std::uint32_t>& pixels() const;
    // Raw access for decoders and the drawer; call markChanged() after writing.
    [[nodiscard]] std::vector<std::uint32_t>& mutablePixels();
    void markChanged();

private:
    void check() const;

    int width_;
    int height_;
    bool transparent_;
    bool disposed_ = false;
    int lockDepth_ = 0;
    bool changedWhileLocked_ = false;
    std::uint64_t version_ = 1;
    std::vector<std::uint32_t> pixels_;
};

} // namespace platform
