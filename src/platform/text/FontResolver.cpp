/*
 * Turns font names into font files and text into measured widths and pixels, using SDL_ttf. A name
 * and weight resolve to a primary face; characters it lacks are looked up in a fallback chain led
 * by the locale's face. Whole lines go through runs(), measure() and renderLine(), while
 * glyph-by-glyph layout uses the face numbers from faceFor() with faceMetrics(), advance(),
 * kerning() and renderGlyph(). Both ways share the fonts cached by open(), which starts SDL_ttf on
 * first use and keeps ownership of the handles. Changing the name table raises version_, so text
 * laid out earlier can be recognized as stale.
 */
#include "platform/text/FontResolver.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "platform/core/DebugOutput.h"

namespace platform {

namespace {

// A path is not checked here; a missing file shows up when open() first tries it, as a trace line
// and a null font.
const char* const DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const DEJAVU_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const char* const DEJAVU_SERIF = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";
const char* const DEJAVU_SERIF_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";
const char* const DEJAVU_MONO = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
const char* const DEJAVU_MONO_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf";
const char* const NOTO_CJK = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
const char* const NOTO_CJK_BOLD = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
// Faces inside the Noto CJK collections, in their order.
constexpr int CJK_JP = 0, CJK_KR = 1, CJK_SC = 2, CJK_TC = 3;

// Name lookups and locale tests compare lower-case text, so names that reset() writes straight
// into the table must already be lower case.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// Decodes one code point; malformed bytes come out as U+FFFD, one byte at a time.
char32_t nextCodePoint(const std::string& s, std::size_t& i) {
    auto b = static_cast<unsigned char>(s[i]);
    // The high bits of the first byte give the length: 110 starts two bytes, 1110 three, 11110
    // four. A stray continuation byte gives 0 and counts as malformed.
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + std::size_t(len) > s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask strips the length bits, and each further byte adds six bits. For E2 82 AC the first
    // byte leaves 2, then 2 * 64 + 2 = 0x82, then 0x82 * 64 + 0x2C = 0x20AC, the euro sign.
    char32_t cp = len == 1 ? b : (b & (0x7F >> len));
    for (int k = 1; k < len; ++k) {
        auto c = static_cast<unsigned char>(s[i + std::size_t(k)]);
        if ((c >> 6) != 2) {
            // Just the first byte is skipped, so a valid character after a broken sequence
            // survives: E2 41 gives U+FFFD and then "A".
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += std::size_t(len);
    return cp;
}

} // namespace

FontResolver::FontResolver() {
    reset();
}

// Also drops the names registered with addFont() and closes the cached fonts, so a handle obtained
// from open() must not be kept across this call. faces_ is left alone, which is why face numbers
// remain usable.
void FontResolver::reset() {
    closeAll();
    names_.clear();
    locale_ = "en";
    ++version_; // laid-out text goes stale; face numbers stay valid
    for (const char* n :
         {"verdana", "arial", "tahoma", "helvetica", "_sans", "dejavu sans", "times new roman"}) {
        names_[{n, false}] = {DEJAVU, 0};
        names_[{n, true}] = {DEJAVU_BOLD, 0};
    }
    // The Arial Unicode face of the CJK and Russian locales: Latin and Cyrillic from DejaVu, the rest
    // from the locale's CJK face through the fallback runs.
    for (const char* n : {"arial unicode ms", "sans-serif", "sans"}) {
        names_[{n, false}] = {DEJAVU, 0};
        names_[{n, true}] = {DEJAVU_BOLD, 0};
    }
    for (const char* n : {"_typewriter", "monospace", "courier", "courier new", "dejavu sans mono"}) {
        names_[{n, false}] = {DEJAVU_MONO, 0};
        names_[{n, true}] = {DEJAVU_MONO_BOLD, 0};
    }
    // The slab face's weights are families of their own; a serif face stands in for them.
    for (const char* n : {"museo slab 300", "museo slab 500", "_serif", "serif", "dejavu serif"}) {
        names_[{n, false}] = {DEJAVU_SERIF, 0};
        names_[{n, true}] = {DEJAVU_SERIF_BOLD, 0};
    }
    // This family is already the heavy weight, so the regular and bold requests share one file.
    names_[{"museo slab 700", false}] = {DEJAVU_SERIF_BOLD, 0};
    names_[{"museo slab 700", true}] = {DEJAVU_SERIF_BOLD, 0};
    struct Cjk {
        const char* name;
        int index;
    };
    for (auto c : {Cjk{"noto sans cjk jp", CJK_JP}, Cjk{"noto sans cjk kr", CJK_KR},
                   Cjk{"noto sans cjk sc", CJK_SC}, Cjk{"noto sans cjk tc", CJK_TC}}) {
        names_[{c.name, false}] = {NOTO_CJK, c.index};
        names_[{c.name, true}] = {NOTO_CJK_BOLD, c.index};
    }
}

FontResolver::~FontResolver() {
    closeAll();
}

void FontResolver::closeAll() {
    for (auto& [key, font] : open_) {
        // Null entries are remembered failures with nothing to close. Clearing the table forgets
        // them too, so those files are tried again.
        if (font != nullptr) {
            TTF_CloseFont(static_cast<TTF_Font*>(font));
        }
    }
    open_.clear();
}

// The tests are prefixes, so "ja" and "ja_JP" both match. The exact traditional Chinese tags must
// come before the general "zh" test, which would otherwise send "zh_TW" to the simplified face.
FontFace FontResolver::faceForLocale(const std::string& locale, bool bold) const {
    const char* cjk = bold ? NOTO_CJK_BOLD : NOTO_CJK;
    std::string l = lower(locale);
    if (l.rfind("ja", 0) == 0) {
        return {cjk, CJK_JP};
    }
    if (l.rfind("ko", 0) == 0) {
        return {cjk, CJK_KR};
    }
    if (l == "zh_tw" || l == "zh-tw" || l == "zh_hk" || l == "zh-hant") {
        return {cjk, CJK_TC};
    }
    if (l.rfind("zh", 0) == 0) {
        return {cjk, CJK_SC};
    }
    return {bold ? DEJAVU_BOLD : DEJAVU, 0};
}

FontFace FontResolver::resolve(const std::string& fontName, bool bold) const {
    auto it = names_.find({lower(fontName), bold});
    if (it != names_.end()) {
        return it->second;
    }
    // An unknown name is not an error: it gets the locale's face, so a caller always has a face to
    // try.
    return faceForLocale(locale_, bold);
}

void FontResolver::addFont(const std::string& fontName, bool bold, FontFace face) {
    // Replaces an existing entry for the same name and weight. Regular and bold are separate
    // entries, so a font registered for one leaves the other as it was.
    names_[{lower(fontName), bold}] = std::move(face);
    ++version_;
}

std::vector<FontFace> FontResolver::fallbacks(bool bold) const {
    // Entries may repeat: under "en" the first two are the same DejaVu face, and under "ja" the
    // Japanese face comes twice. A repeat costs one more failed lookup and does not change which
    // face is chosen.
    std::vector<FontFace> out = {faceForLocale(locale_, bold), {bold ? DEJAVU_BOLD : DEJAVU, 0}};
    // The locale's own CJK face first, then the others for mixed texts.
    for (int idx : {CJK_JP, CJK_SC, CJK_KR, CJK_TC}) {
        out.push_back({bold ? NOTO_CJK_BOLD : NOTO_CJK, idx});
    }
    return out;
}

// The returned font belongs to the cache and must not be closed by the caller. Each pixel size of
// a face is a separate entry, and null means the font could not be opened.
void* FontResolver::open(const FontFace& face, int size) {
    auto key = std::make_tuple(face.path, face.index, size);
    auto it = open_.find(key);
    if (it != open_.end()) {
        return it->second;
    }
    if (!ttfReady_) {
        // Other code may have started SDL_ttf already, so that is asked first. A failed start is
        // not remembered, unlike a failed file, and the next uncached call tries again.
        if (TTF_WasInit() == 0 && TTF_Init() != 0) {
            trace(std::string("Fonts: cannot start SDL_ttf: ") + TTF_GetError());
            return nullptr;
        }
        ttfReady_ = true;
    }
    TTF_Font* font = TTF_OpenFontIndex(face.path.c_str(), size, face.index);
    if (font == nullptr) {
        trace("Fonts: cannot open " + face.path + ": " + TTF_GetError());
    }
    open_[key] = font; // a failure is remembered too, so it is reported once
    return font;
}

bool FontResolver::hasGlyph(const FontFace& face, char32_t codePoint) {
    // Which characters a face covers does not depend on size, so one fixed size serves all these
    // checks and adds a single cached font per face.
    auto* font = static_cast<TTF_Font*>(open(face, 16));
    return font != nullptr && TTF_GlyphIsProvided32(font, static_cast<Uint32>(codePoint)) != 0;
}

// Splits text into stretches that one face can draw. With an English locale and Verdana, "Hi 日本!"
// becomes "Hi " in DejaVu, "日本" in the Japanese CJK face and "!" in DejaVu again. Joined in order,
// the runs give back the input bytes exactly.
std::vector<FontResolver::Run> FontResolver::runs(const std::string& utf8, const std::string& fontName,
                                                  bool bold) {
    FontFace primary = resolve(fontName, bold);
    auto chain = fallbacks(bold);
    std::vector<Run> out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        std::size_t start = i;
        char32_t cp = nextCodePoint(utf8, i);
        // Stays the choice when no fallback has the character either, so it is drawn as the
        // primary face's missing-glyph mark and not dropped.
        FontFace face = primary;
        // Spaces and controls stay in the current run's face.
        if (cp > 0x20 && !hasGlyph(primary, cp)) {
            for (const auto& f : chain) {
                if (hasGlyph(f, cp)) {
                    face = f;
                    break;
                }
            }
        } else if (cp <= 0x20 && !out.empty()) {
            face = out.back().face;
        }
        if (out.empty() || !(out.back().face == face)) {
            out.push_back({face, {}});
        }
        out.back().utf8.append(utf8, start, i - start);
    }
    return out;
}

FontResolver::Metrics FontResolver::measure(const std::string& utf8, const std::string& fontName, double size,
                                            bool bold) {
    Metrics m;
    // SDL_ttf takes whole pixel sizes: 11.5 becomes 12, and anything that rounds below 1 becomes
    // 1. renderLine() rounds the same way, so its drawing matches these measurements.
    int px = std::max(1, static_cast<int>(std::lround(size)));
    for (const auto& run : runs(utf8, fontName, bold)) {
        auto* font = static_cast<TTF_Font*>(open(run.face, px));
        if (font == nullptr) {
            // A run whose font cannot be opened adds no width; renderLine() skips the same runs.
            continue;
        }
        int w = 0, h = 0;
        if (TTF_SizeUTF8(font, run.utf8.c_str(), &w, &h) == 0) {
            m.width += w;
        }
        // The line takes the tallest run's height and, separately, the largest ascent, which
        // becomes the common baseline.
        m.height = std::max(m.height, double(TTF_FontHeight(font)));
        m.ascent = std::max(m.ascent, double(TTF_FontAscent(font)));
    }
    // Empty text, or text whose fonts all failed to open, still gets a line height, so a blank
    // line takes up room.
    if (m.height == 0) {
        m.height = px;
        m.ascent = px;
    }
    return m;
}

std::shared_ptr<BitmapData> FontResolver::renderLine(const std::string& utf8, const std::string& fontName,
                                                     double size, bool bold, std::uint32_t rgb) {
    if (utf8.empty()) {
        return nullptr;
    }
    Metrics m = measure(utf8, fontName, size, bold);
    // A bitmap needs at least one pixel each way, even when no run has any width. Text beyond
    // MAX_SIDE is cut off by the bounds tests in the copy loops.
    int w = std::clamp(static_cast<int>(std::ceil(m.width)), 1, BitmapData::MAX_SIDE);
    int h = std::clamp(static_cast<int>(std::ceil(m.height)), 1, BitmapData::MAX_SIDE);
    auto bd = std::make_shared<BitmapData>(w, h, true, 0);
    auto& px = bd->mutablePixels();
    int pxSize = std::max(1, static_cast<int>(std::lround(size)));
    int penX = 0;
    // The colour drawn here is thrown away: just the alpha is read back, and rgb is put in when
    // the pixel is written.
    SDL_Color white{255, 255, 255, 255};
    for (const auto& run : runs(utf8, fontName, bold)) {
        auto* font = static_cast<TTF_Font*>(open(run.face, pxSize));
        if (font == nullptr) {
            continue;
        }
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, run.utf8.c_str(), white);
        if (s == nullptr) {
            continue;
        }
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        if (argb == nullptr) {
            continue;
        }
        // Runs of different faces share one baseline.
        int top = static_cast<int>(std::lround(m.ascent)) - TTF_FontAscent(font);
        SDL_LockSurface(argb);
        for (int y = 0; y < argb->h; ++y) {
            // A run with ascent 15 in a line with ascent 18 has top 3, so its first row lands on
            // row 3 and both baselines meet on row 18.
            int ty = y + top;
            if (ty < 0 || ty >= h) {
                continue;
            }
            // pitch counts bytes and may include padding, so rows are stepped in bytes before the
            // cast to pixels.
            const auto* row =
                reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                       static_cast<std::ptrdiff_t>(y) * argb->pitch);
            for (int x = 0; x < argb->w; ++x) {
                int tx = penX + x;
                if (tx < 0 || tx >= w) {
                    continue;
                }
                std::uint32_t a = row[x] >> 24;
                auto& dst = px[std::size_t(ty) * std::size_t(w) + std::size_t(tx)];
                // The larger alpha wins, so a transparent pixel cannot erase ink already there.
                // Coverage 0x80 with rgb 0xFF0000 over an empty pixel gives 0x80FF0000.
                std::uint32_t da = std::max(a, dst >> 24);
                dst = (da << 24) | (rgb & 0xFFFFFF);
            }
        }
        SDL_UnlockSurface(argb);
        // The next run starts where this surface ends; a run skipped above does not move the pen.
        penX += argb->w;
        SDL_FreeSurface(argb);
    }
    bd->markChanged();
    return bd;
}

// Gives equal faces the same number. Faces are appended and not removed here, so a number stored
// in laid-out text keeps its meaning.
int FontResolver::faceId(const FontFace& face) {
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        if (faces_[i] == face) {
            return static_cast<int>(i);
        }
    }
    faces_.push_back(face);
    return static_cast<int>(faces_.size() - 1);
}

FontFace FontResolver::faceById(int id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= faces_.size()) {
        // An unknown number falls back to the locale's regular face, so the glyph methods below
        // can take any id.
        return faceForLocale(locale_, false);
    }
    return faces_[static_cast<std::size_t>(id)];
}

int FontResolver::faceFor(const std::string& fontName, bool bold, char32_t cp) {
    FontFace primary = resolve(fontName, bold);
    // Makes the same choice as runs() for a single character, except that spaces and controls take
    // the primary face because there is no preceding run to follow.
    if (cp <= 0x20 || hasGlyph(primary, cp)) {
        return faceId(primary);
    }
    for (const auto& f : fallbacks(bold)) {
        if (hasGlyph(f, cp)) {
            return faceId(f);
        }
    }
    return faceId(primary);
}

FontResolver::FaceMetrics FontResolver::faceMetrics(int id, int pixelSize) {
    auto* font = static_cast<TTF_Font*>(open(faceById(id), std::max(1, pixelSize)));
    if (font == nullptr) {
        return {};
    }
    // SDL_ttf reports the descent as a negative offset below the baseline. It is negated here, so
    // -4 becomes a descent of 4.
    return {double(TTF_FontAscent(font)), double(-TTF_FontDescent(font))};
}

double FontResolver::advance(int id, int pixelSize, char32_t cp) {
    auto* font = static_cast<TTF_Font*>(open(faceById(id), std::max(1, pixelSize)));
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    // The null test comes first so that SDL_ttf is not called without a font. A character whose
    // metrics cannot be read takes no room.
    if (font == nullptr ||
        TTF_GlyphMetrics32(font, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &adv) != 0) {
        return 0;
    }
    return adv;
}

// Both characters are looked up in the same face, so this suits neighbours with equal face
// numbers. A negative result pulls them together.
double FontResolver::kerning(int id, int pixelSize, char32_t left, char32_t right) {
    auto* font = static_cast<TTF_Font*>(open(faceById(id), std::max(1, pixelSize)));
    if (font == nullptr) {
        return 0;
    }
    int k = TTF_GetFontKerningSizeGlyphs32(font, static_cast<Uint32>(left), static_cast<Uint32>(right));
    return k;
}

// False means that the font could not be opened. A space or a glyph that cannot be drawn returns
// true with an empty image, so callers must accept a zero-sized result.
bool FontResolver::renderGlyph(int id, int pixelSize, bool italic, char32_t cp, GlyphImage& out) {
    out = GlyphImage{};
    auto* font = static_cast<TTF_Font*>(open(faceById(id), std::max(1, pixelSize)));
    if (font == nullptr) {
        return false;
    }
    if (cp <= 0x20 || cp == 0xA0) {
        return true;
    }
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    TTF_GlyphMetrics32(font, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &adv);
    if (italic) {
        TTF_SetFontStyle(font, TTF_STYLE_ITALIC);
    }
    SDL_Surface* s = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(cp), SDL_Color{255, 255, 255, 255});
    // The font is shared through the cache, so the style has to be put back; otherwise later
    // upright text at this size would come out slanted.
    if (italic) {
        TTF_SetFontStyle(font, TTF_STYLE_NORMAL);
    }
    if (s == nullptr) {
        return true;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (argb == nullptr) {
        return true;
    }
    // The surface is one line tall with the baseline at the ascent, and starts at the glyph's
    // left edge when that lies left of the pen. Only the inked box is kept.
    SDL_LockSurface(argb);
    auto alphaAt = [&](int x, int y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(argb->pixels) + static_cast<std::ptrdiff_t>(y) * argb->pitch);
        return static_cast<std::uint8_t>(row[x] >> 24);
    };
    // The box starts inside out, with its minimum past the far edge and its maximum at -1. Without
    // a single inked pixel it stays that way, the test below fails and out remains empty.
    int x0 = argb->w, y0 = argb->h, x1 = -1, y1 = -1;
    for (int y = 0; y < argb->h; ++y) {
        for (int x = 0; x < argb->w; ++x) {
            if (alphaAt(x, y) != 0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    if (x1 >= x0 && y1 >= y0) {
        out.width = x1 - x0 + 1;
        out.height = y1 - y0 + 1;
        // With minx -2 the surface begins two pixels left of the pen, so ink in column 0 gives
        // left -2. With minx 3 it begins at the pen, and ink first found in column 3 gives left 3.
        out.left = std::min(0, minx) + x0;
        // Measured from the baseline, negative upwards: ink starting in row 5 with an ascent of 15
        // gives top -10.
        out.top = y0 - TTF_FontAscent(font);
        // One byte per pixel, rows packed without padding, so pixel (x, y) is at y * width + x.
        out.coverage.resize(std::size_t(out.width) * std::size_t(out.height));
        for (int y = 0; y < out.height; ++y) {
            for (int x = 0; x < out.width; ++x) {
                out.coverage[std::size_t(y) * std::size_t(out.width) + std::size_t(x)] =
                    alphaAt(x0 + x, y0 + y);
            }
        }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return true;
}

} // namespace platform
