/*
 * Turns styled text into lines of positioned glyphs. build() first measures every character, run
 * by run, then splits the text at "\n" and, when wrapping, cuts each paragraph greedily at the
 * last place canBreakBetween() allows. Each piece goes through emit, which places the glyphs and
 * adds to the running height and the greatest width. The measured values are indexed by character,
 * while glyphs_ leaves out the line breaks, so each line records where its glyphs begin.
 */
#include "platform/text/TextLayout.h"

#include <algorithm>

namespace platform {

namespace {

// A line may break after these but not before them. They stay at the end of the line, may run past
// the wrap width, and do not count in the line's width when trailing.
bool isBreakSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000' || c == U'\u200B';
}

// Chinese and Japanese: a line may break between any two of these.
bool breaksAnywhere(char32_t c) {
    return (c >= 0x2E80 && c <= 0x2FDF) || (c >= 0x3000 && c <= 0x303F) || (c >= 0x3040 && c <= 0x31FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFF9F) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Never at the start of a line: closing punctuation, small kana, the prolonged sound mark.
bool noLineStart(char32_t c) {
    static constexpr std::u32string_view chars = U"、。，．・：；？！ー゛゜ヽヾゝゞ々〉》」』】〕〗〙〟）］｝"
                                                 U"｣’”…‥ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
                                                 U"ㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ,.:;?!)]}";
    return chars.find(c) != std::u32string_view::npos;
}

// Never at the end of a line: opening brackets.
bool noLineEnd(char32_t c) {
    static constexpr std::u32string_view chars = U"（［｛〈《「『【〔〖〘〝｢‘“([{";
    return chars.find(c) != std::u32string_view::npos;
}

// These hold on to both neighbours, so even a space before one of them gives no break.
bool neverBreaks(char32_t c) {
    return c == U'\u00A0' || c == U'\u2022' || c == U'\u2060' || c == U'\uFEFF';
}

FontKey keyOf(const TextFormat& f) {
    return {f.font.value_or("Times New Roman"), f.size.value_or(12), f.bold.value_or(false),
            f.italic.value_or(false)};
}

} // namespace

// The order of the tests matters: the prohibitions come before the permission a space gives. In "a
// b" the only break is between the space and b. One Chinese or Japanese side is enough for a break
// unless the bracket and punctuation rules forbid it; two Latin letters never part here.
bool TextLayout::canBreakBetween(char32_t before, char32_t after) {
    if (isBreakSpace(after) || neverBreaks(before) || neverBreaks(after)) {
        return false;
    }
    if (isBreakSpace(before)) {
        return true;
    }
    if (breaksAnywhere(before) || breaksAnywhere(after)) {
        return !noLineStart(after) && !noLineEnd(before);
    }
    return false;
}

void TextLayout::build(const StyledText& text, const TextFormat& emptyFormat, bool wordWrap, double wrapWidth,
                       TextMetrics& metrics) {
    lines_.clear();
    glyphs_.clear();
    textWidth_ = 0;
    textHeight_ = 0;
    const std::u32string& t = text.text();
    const int n = text.length();
    if (n == 0) {
        Line line;
        auto g = metrics.emptyLine(keyOf(emptyFormat));
        line.ascent = g.ascent;
        line.descent = g.descent;
        line.leading = emptyFormat.leading.value_or(0);
        line.align = emptyFormat.align.value_or("left");
        lines_.push_back(line);
        return;
    }

    // Every character's glyph, advance (letter spacing and kerning in) and vertical metrics.
    std::vector<Glyph> all(static_cast<std::size_t>(n));
    std::vector<double> ascents(all.size()), descents(all.size());
    advances_.assign(all.size(), 0);
    for (const auto& run : text.runs()) {
        FontKey key = keyOf(run.format);
        double spacing = run.format.letterSpacing.value_or(0);
        bool kern = run.format.kerning.value_or(false);
        // Measured at the first tab and kept for the run, as the width depends on the run's font.
        double tab = 0;
        for (int i = run.begin; i < run.end; ++i) {
            char32_t cp = t[std::size_t(i)];
            auto m = metrics.glyph(key, cp);
            auto& g = all[std::size_t(i)];
            g.cp = cp;
            g.index = i;
            g.face = m.face;
            g.size = static_cast<float>(key.size);
            g.color = run.format.color.value_or(0) & 0xFFFFFFu;
            g.italic = key.italic;
            g.underline = run.format.underline.value_or(false);
            ascents[std::size_t(i)] = m.ascent;
            descents[std::size_t(i)] = m.descent;
            double adv = m.advance;
            if (cp == U'\t') {
                // A tab is as wide as four spaces.
                if (tab == 0) {
                    tab = 4 * metrics.glyph(key, U' ').advance;
                }
                adv = tab;
            }
            // A line break takes no width, not even letter spacing.
            advances_[std::size_t(i)] = cp == U'\n' ? 0 : adv + spacing;
            // Kerning narrows or widens the gap after the previous character, so it goes onto that
            // advance, which is already set: 7 with a kerning of -1 becomes 6. Pairs across runs
            // or faces are left alone.
            if (kern && i > run.begin && all[std::size_t(i - 1)].face == m.face &&
                t[std::size_t(i - 1)] != U'\n') {
                advances_[std::size_t(i - 1)] += metrics.kerning(key, m.face, t[std::size_t(i - 1)], cp);
            }
        }
    }

    double y = 0;
    auto emit = [&](int begin, int end) {
        Line line;
        line.begin = begin;
        line.end = end;
        line.firstGlyph = static_cast<int>(glyphs_.size());
        line.y = y;
        // The first character sets leading and alignment for the line. In an empty paragraph that
        // is its own "\n"; for the line at n, formatAt() clamps to the last character.
        const TextFormat& f = text.formatAt(begin);
        line.leading = f.leading.value_or(0);
        line.align = f.align.value_or("left");
        double x = 0;
        for (int i = begin; i < end; ++i) {
            Glyph g = all[std::size_t(i)];
            g.x = static_cast<float>(x);
            g.advance = static_cast<float>(advances_[std::size_t(i)]);
            x += advances_[std::size_t(i)];
            // x keeps growing over spaces but the width does not: advances of 6, 6 and a trailing
            // space of 3 give a width of 12.
            if (!isBreakSpace(g.cp)) {
                line.width = x;
            }
            line.ascent = std::max(line.ascent, ascents[std::size_t(i)]);
            line.descent = std::max(line.descent, descents[std::size_t(i)]);
            glyphs_.push_back(g);
        }
        line.glyphCount = end - begin;
        if (begin == end) {
            auto g = metrics.emptyLine(keyOf(f));
            line.ascent = g.ascent;
            line.descent = g.descent;
        }
        y += line.height();
        textHeight_ += line.height();
        textWidth_ = std::max(textWidth_, line.width);
        lines_.push_back(std::move(line));
    };

    // Without a positive width the text is laid out unwrapped.
    bool wrap = wordWrap && wrapWidth > 0;
    int start = 0;
    while (true) {
        int paraEnd = start;
        while (paraEnd < n && t[std::size_t(paraEnd)] != U'\n') {
            ++paraEnd;
        }
        int ls = start;
        // The body runs at least once, so an empty paragraph still yields a line: "a\n\nb" gives
        // three.
        do {
            double x = 0;
            int breakAt = -1;
            int end = paraEnd;
            for (int j = ls; j < paraEnd; ++j) {
                if (j > ls && canBreakBetween(t[std::size_t(j - 1)], t[std::size_t(j)])) {
                    breakAt = j;
                }
                double w = advances_[std::size_t(j)];
                // With a width of 30 and 6 per character, "abc defg" overflows at e and goes back
                // to the break before d; "abcdefg" has no break and is cut before f. Requiring j >
                // ls keeps at least one character on each line, without which the loop would not
                // advance.
                if (wrap && j > ls && !isBreakSpace(t[std::size_t(j)]) && x + w > wrapWidth + 1e-9) {
                    end = breakAt > ls ? breakAt : j;
                    break;
                }
                x += w;
            }
            emit(ls, end);
            ls = end;
        } while (ls < paraEnd);
        if (paraEnd >= n) {
            break;
        }
        start = paraEnd + 1;
        // A break as the last character opens one more, empty line: "a\n" gives two.
        if (start == n) {
            emit(n, n);
            break;
        }
    }
}

} // namespace platform
