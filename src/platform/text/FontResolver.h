#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/Singleton.h"
#include "platform/display/BitmapData.h"

namespace platform {

// Where a font name's glyphs come from: a font file and the face inside it (collections hold
// several).
struct FontFace {
    std::string path;
    int index = 0;
    friend bool operator==(const FontFace&, const FontFace&) = default;
};

// One font for the game's texts on both layers. Names the game uses ("Verdana", "Arial", ...) and
// the locale fonts map to installed faces (DejaVu Sans for Latin and Cyrillic, Noto Sans CJK for
// Japanese, Chinese and Korean). A text is split into runs: a character the chosen face lacks is
// drawn from the first fallback face that has it.
class FontResolver : public platform::Singleton<FontResolver, platform::ProcessReset::Scope::Process> {
    friend Singleton;

public:
    FontResolver(const FontResolver&) = delete;
    FontResolver& operator=(const FontResolver&) = delete;
    ~FontResolver();

    // The face for a font name; unknown names get the default face. Names are matched without case.
    [[nodiscard]] FontFace resolve(const std::string& fontName, bool bold) const;
    // The CJK face for "ja", "zh", "zh_TW", "ko"; the default face for other locales.
    [[nodiscard]] FontFace faceForLocale(const std::string& locale, bool bold) const;
    // Maps a name to a face (a game font shipped with the content, a test font).
    void addFont(const std::string& fontName, bool bold, FontFace face);
    // Text in the locale's face from now on where a name does not say otherwise (the language
    // switch).
    void setLocale(const std::string& locale) {
        if (locale != locale_) {
            locale_ = locale;
            ++version_;
        }
    }
    // Moves when a name or the locale changes which face draws what (cached layouts go stale).
    [[nodiscard]] std::uint64_t version() const { return version_; }

    struct Run {
        FontFace face;
        std::string utf8;
    };
    [[nodiscard]] std::vector<Run> runs(const std::string& utf8, const std::string& fontName, bool bold);

    struct Metrics {
        double width = 0;
        double height = 0;
        double ascent = 0;
    };
    // One line's size at `size` pixels; what the game's shrink loop measures.
    [[nodiscard]] Metrics measure(const std::string& utf8, const std::string& fontName, double size,
                                  bool bold);
    // One line drawn in straight ARGB (the colour with the glyphs' coverage as alpha); null for an
    // empty text or when no face can be opened.
    [[nodiscard]] std::shared_ptr<BitmapData> renderLine(const std::string& utf8, const std::string& fontName,
                                                         double size, bool bold, std::uint32_t rgb);
    // Whether the face has a glyph for the code point (false when it cannot be opened).
    [[nodiscard]] bool hasGlyph(const FontFace& face, char32_t codePoint);

    // Faces by small numbers, so that per-glyph records carry no path. Numbers stay valid for the
    // process.
    [[nodiscard]] int faceId(const FontFace& face);
    [[nodiscard]] FontFace faceById(int id) const;
    // The face that draws `cp` for this name: the named face when it has the glyph (spaces and
    // controls always), else the first fallback face that has it.
    [[nodiscard]] int faceFor(const std::string& fontName, bool bold, char32_t cp);

    struct FaceMetrics {
        double ascent = 0;
        double descent = 0; // positive, below the baseline
    };
    // Zeros when the face cannot be opened.
    [[nodiscard]] FaceMetrics faceMetrics(int faceId, int pixelSize);
    [[nodiscard]] double advance(int faceId, int pixelSize, char32_t cp);
    [[nodiscard]] double kerning(int faceId, int pixelSize, char32_t left, char32_t right);

    // One glyph's coverage (0-255 per pixel, rows top first). `left` and `top` place the image's
    // top-left corner from the pen on the baseline (`top` negative: above it).
    struct GlyphImage {
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
        std::vector<std::uint8_t> coverage;
    };
    // False when the face cannot be opened; a glyph with no ink (a space) gives an empty image.
    bool renderGlyph(int faceId, int pixelSize, bool italic, char32_t cp, GlyphImage& out);

    // Closes every open face (before SDL_ttf goes away, and in tests).
    void closeAll();
    // Back to the just-created state: faces closed, only the built-in names, the "en" locale (face
    // numbers stay as they are).
    void reset();

private:
    FontResolver();
    void* open(const FontFace& face, int size); // TTF_Font*, cached
    [[nodiscard]] std::vector<FontFace> fallbacks(bool bold) const;

    std::map<std::pair<std::string, bool>, FontFace> names_;
    std::vector<FontFace> faces_; // by id
    std::map<std::tuple<std::string, int, int>, void*> open_;
    std::string locale_ = "en";
    std::uint64_t version_ = 1;
    bool ttfReady_ = false;
};

} // namespace platform
