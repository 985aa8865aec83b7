/*
 * Rasterises glyphs on demand into a CPU copy of the atlas and hands out their places, while the
 * texture lags behind until textureId() uploads the changed rows. So ask get() for a batch's
 * glyphs first and call textureId() before drawing them. The CPU copy also refills the whole
 * texture after a context loss.
 */
#include "platform/render/GlyphAtlas.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "platform/render/Texture.h"

namespace platform::render {

GlyphAtlas::GlyphAtlas()
    : texture_(std::make_unique<Texture>(SIZE, SIZE, Texture::Options{false, false, false})),
      rgba_(std::size_t(SIZE) * SIZE * 4, 0) {
    entries_.reserve(512);
    texture_->setRestorer([this](Texture& t) { t.upload(rgba_.data()); });
}

GlyphAtlas::~GlyphAtlas() = default;

const GlyphAtlas::Entry* GlyphAtlas::get(int face, int pixelSize, bool italic, char32_t cp) {
    // Bits 0..20 hold the code point, bit 42 the italic flag, 43..53 the pixel size and 54..63 the
    // face, so the fields do not overlap.
    std::uint64_t key = (std::uint64_t(face & 0x3FF) << 54) | (std::uint64_t(pixelSize & 0x7FF) << 43) |
                        (std::uint64_t(italic ? 1 : 0) << 42) | std::uint64_t(cp & 0x1FFFFF);
    if (auto it = entries_.find(key); it != entries_.end()) {
        return &it->second;
    }
    // A glyph that fails to render or has no width is stored too, with w == 0, and is not rendered
    // again until clear().
    Entry e;
    if (FontResolver::instance().renderGlyph(face, pixelSize, italic, cp, scratch_) && scratch_.width > 0) {
        // One empty texel around each glyph keeps smoothed sampling from bleeding neighbours in.
        int w = std::min(scratch_.width, SIZE - 2);
        int h = std::min(scratch_.height, SIZE - 2);
        // With the pen at 1000, a glyph 30 wide would need 1031 texels, so it opens a new shelf
        // below the tallest glyph of this one.
        if (penX_ + w + 1 > SIZE) {
            penX_ = 0;
            penY_ += rowH_ + 1;
            rowH_ = 0;
        }
        // Nothing is stored for this key yet, so the same request can succeed after clear().
        if (penY_ + h + 1 > SIZE) {
            return nullptr;
        }
        e.x = static_cast<std::uint16_t>(penX_ + 1);
        e.y = static_cast<std::uint16_t>(penY_ + 1);
        e.w = static_cast<std::uint16_t>(w);
        e.h = static_cast<std::uint16_t>(h);
        e.left = static_cast<std::int16_t>(scratch_.left);
        e.top = static_cast<std::int16_t>(scratch_.top);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                std::uint8_t a =
                    scratch_.coverage[std::size_t(y) * std::size_t(scratch_.width) + std::size_t(x)];
                std::uint8_t* px = &rgba_[(std::size_t(e.y + y) * SIZE + std::size_t(e.x + x)) * 4];
                px[0] = px[1] = px[2] = px[3] = a;
            }
        }
        penX_ += w + 1;
        rowH_ = std::max(rowH_, h);
        dirtyTop_ = std::min(dirtyTop_, int(e.y));
        dirtyBottom_ = std::max(dirtyBottom_, int(e.y) + h);
        ++rasterised_;
    }
    return &entries_.emplace(key, e).first->second;
}

unsigned GlyphAtlas::textureId() {
    // After a context loss id() has the restorer upload everything.
    unsigned id = texture_->id();
    if (dirtyBottom_ > dirtyTop_) {
        glBindTexture(GL_TEXTURE_2D, id);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, dirtyTop_, SIZE, dirtyBottom_ - dirtyTop_, GL_RGBA,
                        GL_UNSIGNED_BYTE, rgba_.data() + std::size_t(dirtyTop_) * SIZE * 4);
        dirtyTop_ = SIZE;
        dirtyBottom_ = 0;
    }
    return id;
}

// Frees the entries get() returned pointers to, and marks every row dirty so that the next
// textureId() wipes the old glyphs from the texture too.
void GlyphAtlas::clear() {
    entries_.clear();
    std::fill(rgba_.begin(), rgba_.end(), 0);
    penX_ = penY_ = rowH_ = 0;
    dirtyTop_ = 0;
    dirtyBottom_ = SIZE;
}

} // namespace platform::render
