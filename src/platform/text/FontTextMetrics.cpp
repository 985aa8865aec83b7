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
    // The cache is per name: forget it when the name changes (layouts mostly use one font).
    if (font.font != lastFont_ || font.bold != lastBold_) {
        cache_.clear();
        lastFont_ = font.font;
        lastBold_ = font.bold;
    }
    std::uint64_t key = (std::uint64_t(px) << 32) | std::uint64_t(cp);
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
