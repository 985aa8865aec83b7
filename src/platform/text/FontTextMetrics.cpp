/*
 * Looks up and caches what a layout needs per character, asking the FontResolver for faces and
 * sizes only on a miss; emptyLine reuses the entry glyph keeps for a space.
 */
#include "platform/text/FontTextMetrics.h"

#include <algorithm>
#include <cmath>

#include "platform/text/FontResolver.h"

namespace platform {

int FontTextMetrics::pixelSize(double size) {
    return std::clamp(static_cast<int>(std::lround(size)), 1, 2047);
}

TextMetrics::Glyph FontTextMetrics::glyph(const FontKey& font, char32_t cp) {
    auto& fonts = FontResolver::instance();
    int px = pixelSize(font.size);
    if (resolverVersion_ != fonts.version()) {
        // A locale switch or a new font name changes which face draws what.
        cache_.clear();
        resolverVersion_ = fonts.version();
    }
    // ~0ull marks that no name has been looked up yet. Ids stay the same when cache_ is cleared,
    // since names_ is kept.
    if (lastId_ == ~0ull || font.bold != lastBold_ || font.font != lastName_) {
        std::string name = font.font;
        name.push_back(font.bold ? '\1' : '\0');
        lastId_ = names_.emplace(std::move(name), names_.size()).first->second;
        lastName_ = font.font;
        lastBold_ = font.bold;
    }
    // Three fields that cannot overlap: the character takes 21 bits, the size 11 (pixelSize stops
    // at 2047, the largest value that fits) and the name's id the bits from 32 up.
    std::uint64_t key = (lastId_ << 32) | (std::uint64_t(px) << 21) | std::uint64_t(cp & 0x1FFFFF);
    if (auto it = cache_.find(key); it != cache_.end()) {
        return it->second;
    }
    Glyph g;
    g.face = fonts.faceFor(font.font, font.bold, cp);
    auto fm = fonts.faceMetrics(g.face, px);
    g.ascent = fm.ascent;
    g.descent = fm.descent;
    g.advance = cp == U'\n' ? 0 : fonts.advance(g.face, px, cp);
    cache_.emplace(key, g);
    return g;
}

TextMetrics::Glyph FontTextMetrics::emptyLine(const FontKey& font) {
    Glyph g = glyph(font, U' ');
    g.advance = 0;
    return g;
}

double FontTextMetrics::kerning(const FontKey& font, int face, char32_t left, char32_t right) {
    return FontResolver::instance().kerning(face, pixelSize(font.size), left, right);
}

} // namespace platform
