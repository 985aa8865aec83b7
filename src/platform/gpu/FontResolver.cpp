/*
 * Turns font names and locales into faces of font files, then measures and draws single lines of
 * text with SDL_ttf. Text is first split into runs, each in one face, so that characters the
 * requested font lacks come from a fallback. Both measure() and renderLine() build on the same
 * runs, which keeps the bitmap's size in line with what is drawn into it. Opened fonts are shared
 * through a cache that owns them until reset() or destruction.
 */
#include "platform/gpu/FontResolver.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "platform/core/DebugOutput.h"
#include "platform/core/ProcessReset.h"

namespace platform::gpu {

namespace {

const char* const DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const DEJAVU_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
const char* const NOTO_CJK = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
const char* const NOTO_CJK_BOLD = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
// Faces inside the Noto CJK collections, in their order.
constexpr int CJK_JP = 0, CJK_KR = 1, CJK_SC = 2, CJK_TC = 3;

// Works byte by byte. The unsigned parameter matters, because std::tolower is undefined for
// negative values, which bytes above 127 can be as plain char.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// Decodes one code point; malformed bytes come out as U+FFFD, one byte at a time.
char32_t nextCodePoint(const std::string& s, std::size_t& i) {
    auto b = static_cast<unsigned char>(s[i]);
    // The leading bits give the length of the sequence; 0 marks a byte that cannot start one.
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + std::size_t(len) > s.size()) {
        ++i;
        return 0xFFFD;
    }
    // Drops the length bits and keeps the payload. For E2 82 AC the length is 3 and the mask 0x0F,
    // leaving 2; the two following bytes then add 6 bits each, giving 0x20AC.
    char32_t cp = len == 1 ? b : (b & (0x7F >> len));
    for (int k = 1; k < len; ++k) {
        auto c = static_cast<unsigned char>(s[i + std::size_t(k)]);
        // Steps over the first byte only, since the byte that broke the sequence may itself start
        // a valid character.
        if ((c >> 6) != 2) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += std::size_t(len);
    return cp;
}

} // namespace

FontResolver& FontResolver::instance() {
    static FontResolver resolver;
    // A static initialiser runs once, so the reset callback is registered on the first call only.
    [[maybe_unused]] static const bool tracked = ProcessReset::track(
        "platform::gpu::FontResolver", [] { resolver.reset(); }, ProcessReset::Scope::Process);
    return resolver;
}

FontResolver::FontResolver() {
    reset();
}

// Closes every font, so pointers obtained from open() earlier must not be used afterwards. The
// names are stored in lower case because resolve() looks them up that way.
void FontResolver::reset() {
    closeAll();
    names_.clear();
    locale_ = "en";
    for (const char* n :
         {"verdana", "arial", "tahoma", "helvetica", "_sans", "dejavu sans", "times new roman"}) {
        names_[{n, false}] = {DEJAVU, 0};
        names_[{n, true}] = {DEJAVU_BOLD, 0};
    }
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
        // Failed opens are cached as null and have nothing to close.
        if (font != nullptr) {
            TTF_CloseFont(static_cast<TTF_Font*>(font));
        }
    }
    open_.clear();
}

FontFace FontResolver::faceForLocale(const std::string& locale, bool bold) const {
    const char* cjk = bold ? NOTO_CJK_BOLD : NOTO_CJK;
    std::string l = lower(locale);
    if (l.rfind("ja", 0) == 0) {
        return {cjk, CJK_JP};
    }
    if (l.rfind("ko", 0) == 0) {
        return {cjk, CJK_KR};
    }
    // The Traditional Chinese tags must be tested before the general "zh" prefix, which would
    // claim them too: zh_TW gets the TC face, zh_CN falls through to SC.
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
    // An unknown name is no error: the current locale chooses the face.
    return faceForLocale(locale_, bold);
}

void FontResolver::addFont(const std::string& fontName, bool bold, FontFace face) {
    names_[{lower(fontName), bold}] = std::move(face);
}

// The order matters, as runs() takes the first face that has the glyph. Entries may repeat: for
// "ko" the list is KR, DejaVu, JP, SC, KR, TC.
std::vector<FontFace> FontResolver::fallbacks(bool bold) const {
    std::vector<FontFace> out = {faceForLocale(locale_, bold), {bold ? DEJAVU_BOLD : DEJAVU, 0}};
    // The locale's own CJK face first, then the others for mixed texts.
    for (int idx : {CJK_JP, CJK_SC, CJK_KR, CJK_TC}) {
        out.push_back({bold ? NOTO_CJK_BOLD : NOTO_CJK, idx});
    }
    return out;
}

// Returns a TTF_Font that the cache keeps owning, so callers must not close it. Each size of a
// face is a separate entry. Null means that SDL_ttf could not start or the file could not be
// opened.
void* FontResolver::open(const FontFace& face, int size) {
    auto key = std::make_tuple(face.path, face.index, size);
    auto it = open_.find(key);
    if (it != open_.end()) {
        return it->second;
    }
    if (!ttfReady_) {
        // SDL_ttf may already have been started elsewhere. A failed start is not remembered, so
        // the next call tries again.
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
    // Which glyphs a face has does not depend on its size, so one fixed size serves all these
    // checks with a single cached font per face.
    auto* font = static_cast<TTF_Font*>(open(face, 16));
    return font != nullptr && TTF_GlyphIsProvided32(font, static_cast<Uint32>(codePoint)) != 0;
}

// Cuts the text into stretches of one face, which joined together give back the input bytes. If
// the primary face lacks 日 and 本, "A 日本" becomes "A " in the primary face and "日本" in the first
// fallback that has them. A character found in no face stays with the primary one.
std::vector<FontResolver::Run> FontResolver::runs(const std::string& utf8, const std::string& fontName,
                                                  bool bold) {
    FontFace primary = resolve(fontName, bold);
    auto chain = fallbacks(bold);
    std::vector<Run> out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        std::size_t start = i;
        char32_t cp = nextCodePoint(utf8, i);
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
        // A new run starts only when the face changes, so neighbouring characters are measured and
        // drawn together.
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
    // Rounds to whole pixels, at least 1: 12.5 becomes 13 and 0.3 becomes 1. renderLine() has to
    // round the same way for its fonts to match these metrics.
    int px = std::max(1, static_cast<int>(std::lround(size)));
    for (const auto& run : runs(utf8, fontName, bold)) {
        auto* font = static_cast<TTF_Font*>(open(run.face, px));
        if (font == nullptr) {
            continue;
        }
        int w = 0, h = 0;
        if (TTF_SizeUTF8(font, run.utf8.c_str(), &w, &h) == 0) {
            m.width += w;
        }
        // Widths add up along the line, while the tallest run sets the height and the ascent for
        // all.
        m.height = std::max(m.height, double(TTF_FontHeight(font)));
        m.ascent = std::max(m.ascent, double(TTF_FontAscent(font)));
    }
    // Empty text, or text whose fonts all failed to open, still gets a line height.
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
    int w = std::clamp(static_cast<int>(std::ceil(m.width)), 1, BitmapData::MAX_SIDE);
    int h = std::clamp(static_cast<int>(std::ceil(m.height)), 1, BitmapData::MAX_SIDE);
    auto bd = std::make_shared<BitmapData>(w, h, true, 0);
    auto& px = bd->mutablePixels();
    int pxSize = std::max(1, static_cast<int>(std::lround(size)));
    int penX = 0;
    // Only the alpha of the rendered glyphs is read below; the requested colour is put in when the
    // pixels are written.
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
        // A fixed format guarantees that the top 8 bits of each pixel are the alpha.
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(s);
        if (argb == nullptr) {
            continue;
        }
        // Runs of different faces share one baseline.
        int top = static_cast<int>(std::lround(m.ascent)) - TTF_FontAscent(font);
        // With a line ascent of 20 and a font ascent of 15, the run starts 5 rows down.
        SDL_LockSurface(argb);
        for (int y = 0; y < argb->h; ++y) {
            int ty = y + top;
            if (ty < 0 || ty >= h) {
                continue;
            }
            // The pitch is in bytes and may include padding, so rows are found through it rather
            // than through the width.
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
                // Keeps the stronger coverage if the pixel already has some. The colour is not
                // multiplied by alpha: coverage 0x80 with colour 0xFF0000 gives 0x80FF0000.
                std::uint32_t da = std::max(a, dst >> 24);
                dst = (da << 24) | (rgb & 0xFFFFFF);
            }
        }
        SDL_UnlockSurface(argb);
        penX += argb->w;
        SDL_FreeSurface(argb);
    }
    bd->markChanged();
    return bd;
}

} // namespace platform::gpu
