/*
 * Keeps formatted text in a box and turns edits, box changes and typing into a fresh layout. Text
 * goes into styled_; update() then rebuilds layout_ from it, fits the box when auto-size is on and
 * clamps the scroll line. layout(), scrollV(), the bounds and the hit test first call
 * ensureLayout(), which runs update() again once the TextMetrics generation has moved on. Typed
 * input is filtered by accepts() and the length limit, then userChanged() lays out, scrolls to the
 * end and dispatches "change".
 */
#include "platform/text/TextField.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Error.h"
#include "platform/core/Event.h"
#include "platform/core/Utf8.h"
#include "platform/display/Keyboard.h"
#include "platform/text/HtmlText.h"
#include "platform/text/TextMetrics.h"

namespace platform {

namespace {

// The loop relies on Utf8::decode moving pos past what it read. "\r\n" becomes a single break, so
// "a\r\nb" decodes to three characters.
std::u32string decode(const std::string& utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        char32_t c = Utf8::decode(utf8, pos);
        if (c == U'\r') {
            if (pos < utf8.size() && utf8[pos] == '\n') {
                ++pos;
            }
            c = U'\n';
        }
        out.push_back(c);
    }
    return out;
}

// Absorbs rounding when line heights are summed against the box, and marks a scale too near zero
// to divide by.
constexpr double EPSILON = 1e-6;

} // namespace

// Lays out at once, so layout_ holds its one empty line before a reader such as lineTop() indexes
// into the lines.
TextField::TextField() {
    update();
}

void TextField::setText(const std::string& utf8) {
    styled_.clear();
    styled_.append(std::u32string_view(decode(utf8)), defaultFormat_);
    update();
}

void TextField::appendText(const std::string& utf8) {
    // f is a copy, so it does not point into the runs while append() changes them.
    TextFormat f = styled_.empty() ? defaultFormat_ : styled_.formatAt(styled_.length() - 1);
    styled_.append(std::u32string_view(decode(utf8)), f);
    update();
}

std::string TextField::htmlText() const {
    return HtmlText::write(styled_);
}

void TextField::setHtmlText(const std::string& html) {
    styled_ = HtmlText::parse(html, defaultFormat_);
    update();
}

void TextField::setDefaultTextFormat(const TextFormat& format) {
    defaultFormat_.apply(format);
    // Existing characters carry their own complete format, so only an empty field changes its
    // look: its one line is measured in the default format.
    if (styled_.empty()) {
        update();
    }
}

TextFormat TextField::getTextFormat(int beginIndex, int endIndex) const {
    if (styled_.empty()) {
        return defaultFormat_;
    }
    int b = beginIndex < 0 ? 0 : beginIndex;
    // With no indices this reads the whole text; getTextFormat(3) reads [3, 4). The max() below
    // widens an empty or reversed range to one character.
    int e = endIndex < 0 ? (beginIndex < 0 ? styled_.length() : b + 1) : endIndex;
    if (b >= styled_.length()) {
        throw RangeError("Error #2006: The supplied index is out of bounds.", 2006);
    }
    return styled_.formatOf(b, std::max(e, b + 1));
}

void TextField::setTextFormat(const TextFormat& format, int beginIndex, int endIndex) {
    int b = beginIndex < 0 ? 0 : beginIndex;
    int e = endIndex < 0 ? styled_.length() : endIndex;
    if (beginIndex >= 0 && endIndex < 0) {
        e = b + 1; // one character, as the runtime reads a begin index alone
    }
    // An end equal to the length is allowed, so an empty field accepts a call without indices. A
    // begin index alone must name an existing character: at the length, e is one past it and this
    // throws.
    if (b > styled_.length() || e > styled_.length()) {
        throw RangeError("Error #2006: The supplied index is out of bounds.", 2006);
    }
    styled_.applyFormat(format, b, e);
    update();
}

std::uint32_t TextField::textColor() const {
    return styled_.empty() ? defaultFormat_.color.value_or(0) : styled_.formatAt(0).color.value_or(0);
}

void TextField::setTextColor(std::uint32_t rgb) {
    TextFormat f;
    // Only the colour is set in f, so fonts, sizes and the rest stay as they are in both the
    // default format and the runs. The mask drops bits above 0xRRGGBB.
    f.color = rgb & 0xFFFFFFu;
    defaultFormat_.apply(f);
    styled_.applyFormat(f, 0, styled_.length());
    update();
}

void TextField::setWidth(double v) {
    // v is a width after scaling while boxW_ is before it: at scale 2, a width of 200 gives a box
    // of 100. The absolute value lets a mirrored field be sized too, and a scale near zero counts
    // as 1.
    double sx = std::fabs(scaleX()) > EPSILON ? std::fabs(scaleX()) : 1;
    boxW_ = std::max(0.0, v / sx);
    update();
}

void TextField::setHeight(double v) {
    double sy = std::fabs(scaleY()) > EPSILON ? std::fabs(scaleY()) : 1;
    boxH_ = std::max(0.0, v / sy);
    update();
}

void TextField::setAutoSize(const std::string& mode) {
    // Checked before anything is assigned, so a refused mode leaves the field as it was.
    if (mode != "none" && mode != "left" && mode != "center" && mode != "right") {
        throw ArgumentError("Error #2008: Parameter autoSize must be one of the accepted values.", 2008);
    }
    autoSize_ = mode;
    update();
}

void TextField::setWordWrap(bool v) {
    wordWrap_ = v;
    update();
}

void TextField::setType(const std::string& t) {
    if (t != "dynamic" && t != "input") {
        throw ArgumentError("Error #2008: Parameter type must be one of the accepted values.", 2008);
    }
    type_ = t;
}

// The steps depend on each other: wrapping needs the current box width, auto-size needs the new
// text size, and the scroll limit needs the final box height. The generation is recorded here so
// that ensureLayout() does not lay out again until it changes.
void TextField::update() {
    layout_.build(styled_, defaultFormat_, wordWrap_, boxW_ - 2 * GUTTER, TextMetrics::current());
    layoutGeneration_ = TextMetrics::generation();
    if (autoSize_ != "none") {
        if (!wordWrap_) {
            double w = layout_.textWidth() + 2 * GUTTER;
            // A box of 100 around text 56 wide becomes 60: "right" moves the field by 40, "center"
            // by 20, "left" not at all. The shift is in the field's own units, so it is scaled
            // before being added to x.
            double shift = autoSize_ == "right" ? boxW_ - w : autoSize_ == "center" ? (boxW_ - w) / 2 : 0;
            boxW_ = w;
            if (shift != 0) {
                setX(x() + shift * scaleX());
            }
        }
        boxH_ = layout_.textHeight() + 2 * GUTTER;
    }
    scrollV_ = std::clamp(scrollV_, 1, std::max(1, maxScrollV()));
    changedAppearance();
}

// Const readers come through here, so merely reading a measurement can resize the box, move x and
// raise textVersion_.
void TextField::ensureLayout() const {
    if (layoutGeneration_ != TextMetrics::generation()) {
        // Other metrics were installed: lay out again (the box follows as after any change).
        const_cast<TextField*>(this)->update();
    }
}

void TextField::changedAppearance() {
    ++textVersion_;
    invalidateRender();
}

const TextLayout& TextField::layout() const {
    ensureLayout();
    return layout_;
}

double TextField::textWidth() const {
    return layout().textWidth();
}

double TextField::textHeight() const {
    return layout().textHeight();
}

int TextField::numLines() const {
    return static_cast<int>(layout().lines().size());
}

TextLineMetrics TextField::getLineMetrics(int lineIndex) const {
    const auto& lines = layout().lines();
    if (lineIndex < 0 || lineIndex >= static_cast<int>(lines.size())) {
        throw RangeError("Error #2006: The supplied index is out of bounds.", 2006);
    }
    const auto& l = lines[std::size_t(lineIndex)];
    return {lineX(lineIndex), l.width, l.height(), l.ascent, l.descent, l.leading};
}

std::string TextField::getLineText(int lineIndex) const {
    const auto& lines = layout().lines();
    if (lineIndex < 0 || lineIndex >= static_cast<int>(lines.size())) {
        throw RangeError("Error #2006: The supplied index is out of bounds.", 2006);
    }
    const auto& l = lines[std::size_t(lineIndex)];
    std::string out;
    // The range leaves out the "\n" that ended the paragraph, but spaces at a wrap point stay in
    // the text.
    for (int i = l.begin; i < l.end; ++i) {
        Utf8::append(out, styled_.text()[std::size_t(i)]);
    }
    return out;
}

double TextField::lineX(int lineIndex) const {
    const auto& l = layout().lines()[std::size_t(lineIndex)];
    double room = boxW_ - 2 * GUTTER - l.width;
    double offset = l.align == "center" ? room / 2 : l.align == "right" ? room : 0;
    return GUTTER + std::max(0.0, offset);
}

double TextField::lineTop(int lineIndex) const {
    const auto& lines = layout().lines();
    return GUTTER + lines[std::size_t(lineIndex)].y - lines[std::size_t(scrollV() - 1)].y;
}

int TextField::scrollV() const {
    ensureLayout();
    return scrollV_;
}

void TextField::setScrollV(int line) {
    int clamped = std::clamp(line, 1, maxScrollV());
    if (clamped != scrollV_) {
        scrollV_ = clamped;
        changedAppearance();
    }
}

// Counts lines from the bottom up until the box is full. With room for 46 and five lines of 20,
// two fit, so the answer is 5 - 2 + 1 = 4. The last line counts even when it is taller than the
// box. Reads layout_ directly, since update() calls this while finishing a layout.
int TextField::maxScrollV() const {
    const auto& lines = layout_.lines();
    double room = boxH_ - 2 * GUTTER;
    double used = 0;
    int count = 0;
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        used += it->height();
        if (count > 0 && used > room + EPSILON) {
            break;
        }
        ++count;
    }
    return std::max(1, static_cast<int>(lines.size()) - count + 1);
}

// The same fitting as maxScrollV(), but downwards from the scroll line; that line counts even if
// it does not fit. layout() comes first because it may change scrollV_.
int TextField::bottomScrollV() const {
    const auto& lines = layout().lines();
    double room = boxH_ - 2 * GUTTER;
    double used = 0;
    int last = scrollV_;
    for (int i = scrollV_ - 1; i < static_cast<int>(lines.size()); ++i) {
        used += lines[std::size_t(i)].height();
        if (i > scrollV_ - 1 && used > room + EPSILON) {
            break;
        }
        last = i + 1;
    }
    return last;
}

bool TextField::accepts(char32_t cp) const {
    if (!restrict_) {
        return true;
    }
    std::u32string r = decode(*restrict_);
    if (r.empty()) {
        return false;
    }
    // A leading "^" starts from everything accepted, and the loop then flips to refusing: "^a-z"
    // lets all but a to z through. The last range that holds cp decides, so "a-z^q" refuses only q
    // among the letters.
    bool result = r[0] == U'^';
    bool including = true;
    for (std::size_t i = 0; i < r.size(); ++i) {
        char32_t lo = r[i];
        if (lo == U'\\' && i + 1 < r.size()) {
            lo = r[++i];
        } else if (lo == U'^') {
            including = !including;
            continue;
        }
        char32_t hi = lo;
        // A "-" needs a character on both sides to form a range; at the end of the text it stands
        // for itself.
        if (i + 2 < r.size() && r[i + 1] == U'-') {
            hi = r[i + 2];
            i += 2;
            if (hi == U'\\' && i + 1 < r.size()) {
                hi = r[++i];
            }
        }
        if (cp >= lo && cp <= hi) {
            result = including;
        }
    }
    return result;
}

void TextField::handleTextInput(const std::string& utf8) {
    if (type_ != "input") {
        return;
    }
    std::u32string before = styled_.text();
    TextFormat f = styled_.empty() ? defaultFormat_ : styled_.formatAt(styled_.length() - 1);
    std::u32string typed;
    for (char32_t c : decode(utf8)) {
        if (c == U'\n' && !multiline_) {
            continue;
        }
        if (!accepts(c)) {
            continue;
        }
        // Refused characters take up no room, as the test counts only what was kept: with a limit
        // of 5 and 3 characters present, two more get in. Text set by code beyond the limit stays,
        // but nothing can be added to it.
        if (maxChars_ > 0 && styled_.length() + static_cast<int>(typed.size()) >= maxChars_) {
            break;
        }
        typed.push_back(c);
    }
    styled_.append(std::u32string_view(typed), f);
    userChanged(before);
}

void TextField::handleKeyDown(std::uint32_t keyCode) {
    if (type_ != "input") {
        return;
    }
    std::u32string before = styled_.text();
    if ((keyCode == Keyboard::BACKSPACE || keyCode == Keyboard::DELETE) && !styled_.empty()) {
        styled_.replace(styled_.length() - 1, styled_.length(), U"", defaultFormat_);
    } else if (keyCode == Keyboard::ENTER && multiline_) {
        // Enter passes the restriction and the length limit like other typing. handleTextInput()
        // reports the change itself; going on to userChanged() here would dispatch "change" twice.
        handleTextInput("\n");
        return;
    }
    userChanged(before);
}

void TextField::keyDefaultAction(bool down, std::uint32_t keyCode, std::uint32_t charCode) {
    if (!down || type_ != "input") {
        return;
    }
    // These keys are chosen by key code, before the character test, which drops control codes such
    // as 9 and values beyond Unicode.
    if (keyCode == Keyboard::BACKSPACE || keyCode == Keyboard::DELETE || keyCode == Keyboard::ENTER) {
        handleKeyDown(keyCode);
    } else if (charCode >= 0x20 && charCode != 0x7F && charCode <= 0x10FFFF) {
        std::string typed;
        Utf8::append(typed, static_cast<char32_t>(charCode));
        handleTextInput(typed);
    }
}

// Layout comes before scrolling because maxScrollV() reads the new lines, and the event goes last
// so that listeners see the finished state.
void TextField::userChanged(const std::u32string& before) {
    if (styled_.text() == before) {
        return;
    }
    update();
    // Typing shows the caret's line, which is at the end.
    setScrollV(maxScrollV());
    dispatchEvent(Event("change", true));
}

void TextField::setBorder(bool v) {
    border_ = v;
    changedAppearance();
}

void TextField::setBorderColor(std::uint32_t rgb) {
    borderColor_ = rgb & 0xFFFFFFu;
    changedAppearance();
}

void TextField::setBackground(bool v) {
    background_ = v;
    changedAppearance();
}

void TextField::setBackgroundColor(std::uint32_t rgb) {
    backgroundColor_ = rgb & 0xFFFFFFu;
    changedAppearance();
}

void TextField::accumulateOwnBounds(const Matrix& m, bool, Rectangle& acc, bool& any) const {
    ensureLayout();
    Rectangle t = m.transformRect({0, 0, boxW_, boxH_});
    // `any` tells whether acc already holds a rectangle; the first one replaces acc, so its
    // initial value never widens the bounds.
    acc = any ? acc.unionWith(t) : t;
    any = true;
}

bool TextField::hitsOwnContent(const Point& local) const {
    ensureLayout();
    // The whole box is hit, edges included, not just the glyphs.
    return local.x >= 0 && local.y >= 0 && local.x <= boxW_ && local.y <= boxH_;
}

bool TextField::hitsContent(const Point& local, bool) const {
    return hitsOwnContent(local);
}

} // namespace platform
