#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// A font at a size, as the layout asks for it.
struct FontKey {
    std::string font;
    double size = 12;
    bool bold = false;
    bool italic = false;
    friend bool operator==(const FontKey&, const FontKey&) = default;
};

// What the text layout measures with: per character its advance and the vertical metrics of the
// face that draws it (fallback faces differ), and pair kerning. The installed fonts answer by
// default; a test installs a deterministic double, so that wrapping, auto-size and the toolkit's
// shrink loops run against known numbers.
class TextMetrics {
public:
    struct Glyph {
        double advance = 0;
        double ascent = 0;
        double descent = 0;
        int face = 0; // the face that draws it (FontResolver::faceId), for the renderer
    };

    virtual ~TextMetrics() = default;
    [[nodiscard]] virtual Glyph glyph(const FontKey& font, char32_t cp) = 0;
    // The vertical metrics of an empty line in this font (advance 0).
    [[nodiscard]] virtual Glyph emptyLine(const FontKey& font) = 0;
    // Extra advance between two characters drawn by the same face.
    [[nodiscard]] virtual double kerning(const FontKey& font, int face, char32_t left, char32_t right) = 0;

    // The metrics in use: the installed fonts unless a test installed its own.
    [[nodiscard]] static TextMetrics& current();
    // Null goes back to the installed fonts. Text fields lay out again on their next read.
    static void install(std::shared_ptr<TextMetrics> metrics);
    // Moves on every install and, for the installed fonts, when the font resolver's names or
    // locale change, so cached layouts know they are stale.
    [[nodiscard]] static std::uint64_t generation();
};

} // namespace platform
