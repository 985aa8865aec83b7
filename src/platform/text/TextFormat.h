#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// The runtime's text format: a field left unset (null) takes its value from what the format is
// applied over, and a format read over a range with mixed values answers null for that field.
struct TextFormat {
    std::optional<std::string> font;
    std::optional<double> size;         // pixels
    std::optional<std::uint32_t> color; // 0xRRGGBB
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<std::string> align;    // "left", "center", "right", "justify"
    std::optional<double> leading;       // extra pixels below each line; negative pulls lines together
    std::optional<double> letterSpacing; // pixels added after each character
    std::optional<bool> kerning;

    TextFormat() = default;
    explicit TextFormat(std::optional<std::string> font, std::optional<double> size = {},
                        std::optional<std::uint32_t> color = {}, std::optional<bool> bold = {},
                        std::optional<bool> italic = {}, std::optional<bool> underline = {},
                        std::optional<std::string> align = {}, std::optional<double> leading = {})
        : font(std::move(font)), size(size), color(color), bold(bold), italic(italic), underline(underline),
          align(std::move(align)), leading(leading) {}

    // The format of a new text field: every field set.
    [[nodiscard]] static TextFormat defaults() {
        TextFormat f("Times New Roman", 12, 0x000000, false, false, false, "left", 0);
        f.letterSpacing = 0;
        f.kerning = false;
        return f;
    }

    // The fields that `over` sets replace these.
    void apply(const TextFormat& over) {
        auto take = [](auto& mine, const auto& theirs) {
            if (theirs) {
                mine = theirs;
            }
        };
        take(font, over.font);
        take(size, over.size);
        take(color, over.color);
        take(bold, over.bold);
        take(italic, over.italic);
        take(underline, over.underline);
        take(align, over.align);
        take(leading, over.leading);
        take(letterSpacing, over.letterSpacing);
        take(kerning, over.kerning);
    }

    // Fields that differ from `other` become null (reading a format over mixed text).
    void intersect(const TextFormat& other) {
        auto keep = [](auto& mine, const auto& theirs) {
            if (mine != theirs) {
                mine.reset();
            }
        };
        keep(font, other.font);
        keep(size, other.size);
        keep(color, other.color);
        keep(bold, other.bold);
        keep(italic, other.italic);
        keep(underline, other.underline);
        keep(align, other.align);
        keep(leading, other.leading);
        keep(letterSpacing, other.letterSpacing);
        keep(kerning, other.kerning);
    }

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

} // namespace platform
