#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/text/StyledText.h"
#include "platform/text/TextMetrics.h"

namespace platform {

// Styled text broken into lines and placed glyphs, in the field's own coordinates before the
// gutter and alignment (the field adds those: they depend on its box, which auto-size changes).
//
// Lines break at "\n" and, with word wrap, where the next character would pass the wrap width: at
// the last space, between two Chinese or Japanese characters (not before closing punctuation nor
// after opening brackets), and inside a word that alone is wider than the line. Korean, like the
// Latin scripts, breaks at spaces. U+00A0 and U+2022 never break. Spaces at the end of a line hang
// past the width and are not counted in it.
class TextLayout {
public:
    struct Glyph {
        char32_t cp = 0;
        int index = 0; // character index in the text
        int face = 0;  // FontResolver face id
        float x = 0;   // pen position from the line's start
        float advance = 0;
        float size = 12;
        std::uint32_t color = 0;
        bool italic = false;
        bool underline = false;
    };
    struct Line {
        int begin = 0; // characters [begin, end), the line break not included
        int end = 0;
        int firstGlyph = 0;
        int glyphCount = 0;
        double y = 0; // top, from the first line's top
        double width = 0;
        double ascent = 0;
        double descent = 0;
        double leading = 0;
        std::string align = "left";
        [[nodiscard]] double height() const { return ascent + descent + leading; }
    };

    // `wrapWidth` <= 0 or `wordWrap` false: lines break at "\n" only. An empty text gives one
    // empty line in `emptyFormat`.
    void build(const StyledText& text, const TextFormat& emptyFormat, bool wordWrap, double wrapWidth,
               TextMetrics& metrics);

    [[nodiscard]] const std::vector<Line>& lines() const { return lines_; }
    [[nodiscard]] const std::vector<Glyph>& glyphs() const { return glyphs_; }
    // The widest line, and the lines' heights added up (0 for an empty text).
    [[nodiscard]] double textWidth() const { return textWidth_; }
    [[nodiscard]] double textHeight() const { return textHeight_; }

    // Whether a line may break between `before` and `after` (the pair at a wrap point).
    [[nodiscard]] static bool canBreakBetween(char32_t before, char32_t after);

private:
    std::vector<Line> lines_;
    std::vector<Glyph> glyphs_;
    std::vector<double> advances_;
    double textWidth_ = 0;
    double textHeight_ = 0;
};

} // namespace platform
