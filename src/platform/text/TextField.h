#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/display/InteractiveObject.h"
#include "platform/text/StyledText.h"
#include "platform/text/TextFormat.h"
#include "platform/text/TextLayout.h"

namespace platform {

// What getLineMetrics answers for one line (pixels, in the field's own coordinates).
struct TextLineMetrics {
    double x = 0;
    double width = 0;
    double height = 0; // ascent + descent + leading
    double ascent = 0;
    double descent = 0;
    double leading = 0;
};

// The runtime's text field on the display list: plain or HTML text with formats per character, a
// box of its own size (setting width or height sizes the box; the scale stays), a 2-pixel gutter
// on each side, auto-size, word wrap, vertical scrolling by line, and input with a character
// restriction and a maximum length. Measurement goes through TextMetrics (the installed fonts, or
// a test's double); drawing is the renderer's.
//
// Line breaks in "text" are "\n" ("\r" reads as one). Every break shows, multi-line or not:
// `multiline` decides only whether Enter types one. Selection is off: typed text goes to the end.
class TextField : public InteractiveObject {
public:
    TextField();

    // --- text
    [[nodiscard]] std::string text() const { return styled_.utf8(); }
    // The whole text in the default format.
    void setText(const std::string& utf8);
    // Added in the format of the last character (the default format when empty).
    void appendText(const std::string& utf8);
    [[nodiscard]] std::string htmlText() const;
    void setHtmlText(const std::string& html);
    [[nodiscard]] int length() const { return styled_.length(); }
    [[nodiscard]] const StyledText& styledText() const { return styled_; }

    // --- formats
    [[nodiscard]] const TextFormat& defaultTextFormat() const { return defaultFormat_; }
    // The fields `format` sets replace those of the default format (text set from now on).
    void setDefaultTextFormat(const TextFormat& format);
    // Over [begin, end): no indices mean all of the text, a begin index alone one character.
    // Mixed fields come back null; an index past the text throws RangeError #2006.
    [[nodiscard]] TextFormat getTextFormat(int beginIndex = -1, int endIndex = -1) const;
    void setTextFormat(const TextFormat& format, int beginIndex = -1, int endIndex = -1);
    // The colour of all of the text and of the default format.
    [[nodiscard]] std::uint32_t textColor() const;
    void setTextColor(std::uint32_t rgb);

    // --- box and layout
    void setWidth(double v) override;
    void setHeight(double v) override;
    [[nodiscard]] double boxWidth() const { return boxW_; }
    [[nodiscard]] double boxHeight() const { return boxH_; }
    // "none", "left", "center", "right": without word wrap the box follows the text's width,
    // keeping its left edge, centre or right edge; the height follows the text, the top stays.
    // Anything else throws ArgumentError #2008.
    [[nodiscard]] const std::string& autoSize() const { return autoSize_; }
    void setAutoSize(const std::string& mode);
    [[nodiscard]] bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v);
    [[nodiscard]] bool multiline() const { return multiline_; }
    void setMultiline(bool v) { multiline_ = v; }

    // --- measurement
    [[nodiscard]] double textWidth() const;
    [[nodiscard]] double textHeight() const;
    [[nodiscard]] int numLines() const;
    // Throws RangeError #2006 for a line that does not exist.
    [[nodiscard]] TextLineMetrics getLineMetrics(int lineIndex) const;
    [[nodiscard]] std::string getLineText(int lineIndex) const;

    // --- scrolling (lines counted from 1)
    [[nodiscard]] int scrollV() const;
    // Clamped into 1..maxScrollV.
    void setScrollV(int line);
    // The top line that still fills the box to its last line.
    [[nodiscard]] int maxScrollV() const;
    // The last line wholly in the box when the box starts at scrollV (at least scrollV).
    [[nodiscard]] int bottomScrollV() const;

    // --- input
    // "dynamic" or "input"; anything else throws ArgumentError #2008.
    [[nodiscard]] const std::string& type() const { return type_; }
    void setType(const std::string& t);
    // The characters typing may add: ranges "a-z", "^" switching to characters refused, "\\"
    // escaping "-", "^" and "\\". Null accepts everything; an empty text refuses everything.
    [[nodiscard]] const std::optional<std::string>& restrict() const { return restrict_; }
    void setRestrict(std::optional<std::string> r) { restrict_ = std::move(r); }
    // 0: no limit. Limits typing only, not text set by code.
    [[nodiscard]] int maxChars() const { return maxChars_; }
    void setMaxChars(int n) { maxChars_ = n < 0 ? 0 : n; }
    // Whether the restriction lets `cp` be typed.
    [[nodiscard]] bool accepts(char32_t cp) const;
    // Typed text, from whatever routes text input to the focused field: an input field adds the
    // characters the restriction and the maximum length let through, then dispatches "change"
    // (bubbling) when the text changed. A dynamic field ignores it.
    void handleTextInput(const std::string& utf8);
    // Backspace and Delete remove the last character, Enter types a break in a multi-line field;
    // "change" follows a change.
    void handleKeyDown(std::uint32_t keyCode);
    // As the stage's focus: a key down types its character, or does what handleKeyDown does.
    void keyDefaultAction(bool down, std::uint32_t keyCode, std::uint32_t charCode) override;

    // --- appearance kept for the renderer and the game's settings
    [[nodiscard]] bool selectable() const { return selectable_; }
    void setSelectable(bool v) { selectable_ = v; }
    [[nodiscard]] bool embedFonts() const { return embedFonts_; }
    void setEmbedFonts(bool v) { embedFonts_ = v; }
    [[nodiscard]] bool border() const { return border_; }
    void setBorder(bool v);
    [[nodiscard]] std::uint32_t borderColor() const { return borderColor_; }
    void setBorderColor(std::uint32_t rgb);
    [[nodiscard]] bool background() const { return background_; }
    void setBackground(bool v);
    [[nodiscard]] std::uint32_t backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::uint32_t rgb);
    // Rasteriser settings the game sets; the glyphs come from the installed faces either way.
    [[nodiscard]] const std::string& antiAliasType() const { return antiAliasType_; }
    void setAntiAliasType(const std::string& v) { antiAliasType_ = v; }
    [[nodiscard]] double sharpness() const { return sharpness_; }
    void setSharpness(double v) { sharpness_ = v; }
    [[nodiscard]] double thickness() const { return thickness_; }
    void setThickness(double v) { thickness_ = v; }
    [[nodiscard]] const std::string& gridFitType() const { return gridFitType_; }
    void setGridFitType(const std::string& v) { gridFitType_ = v; }

    // --- what the renderer reads
    [[nodiscard]] const TextLayout& layout() const;
    // Where line `i` (0-based) starts in the field: the gutter plus the alignment offset, and the
    // top less the scrolled-away lines' height.
    [[nodiscard]] double lineX(int lineIndex) const;
    [[nodiscard]] double lineTop(int lineIndex) const;
    // Lines [scrollV - 1, bottomScrollV) are drawn.
    // Moves with every change of what the field shows.
    [[nodiscard]] std::uint64_t textVersion() const { return textVersion_; }

    static constexpr double GUTTER = 2;

    [[nodiscard]] bool hitsContent(const Point& local, bool forInput) const override;

protected:
    void accumulateOwnBounds(const Matrix& m, bool withStrokes, Rectangle& acc, bool& any) const override;
    [[nodiscard]] bool hitsOwnContent(const Point& local) const override;

private:
    // Lays the text out again and applies auto-size.
    void update();
    void ensureLayout() const;
    void changedAppearance();
    void userChanged(const std::u32string& before);

    StyledText styled_;
    TextFormat defaultFormat_ = TextFormat::defaults();
    double boxW_ = 100;
    double boxH_ = 100;
    std::string autoSize_ = "none";
    bool wordWrap_ = false;
    bool multiline_ = false;
    std::string type_ = "dynamic";
    std::optional<std::string> restrict_;
    int maxChars_ = 0;
    bool selectable_ = true;
    bool embedFonts_ = false;
    bool border_ = false;
    std::uint32_t borderColor_ = 0x000000;
    bool background_ = false;
    std::uint32_t backgroundColor_ = 0xFFFFFF;
    std::string antiAliasType_ = "normal";
    double sharpness_ = 0;
    double thickness_ = 0;
    std::string gridFitType_ = "pixel";
    int scrollV_ = 1;

    mutable TextLayout layout_;
    mutable std::uint64_t layoutGeneration_ = 0;
    std::uint64_t textVersion_ = 0;
};

} // namespace platform
