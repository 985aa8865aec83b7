/*
 * Turns markup into styled text and back. Reading is one pass: Parser::run tries each "<" as a
 * comment or a tag and each "&" as an entity, and what fails goes on as plain text. Formatting
 * tags push and pop a stack of formats, while characters pass through put, which gathers them
 * under one format and hands them to the StyledText when the format changes. A paragraph's end
 * becomes a "\n" that is owed at the closing tag and paid when more follows. Writing goes
 * paragraph by paragraph, cutting the runs at the breaks.
 */
#include "platform/text/HtmlText.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

#include "platform/core/Utf8.h"

namespace platform {

namespace {

bool isAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

char lowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), lowerAscii);
    return out;
}

struct Tag {
    std::string name; // lower case
    bool closing = false;
    bool selfClosing = false;
    std::vector<std::pair<std::string, std::string>> attributes; // names in lower case, values raw
    std::size_t end = 0;                                         // just past the ">"
};

// The entity at html[i] == '&': its code point and the offset just past it; false when it is not one
// (the "&" then shows as typed).
bool readEntity(std::string_view html, std::size_t i, char32_t& out, std::size_t& next) {
    std::size_t semi = html.find(';', i + 1);
    // The ";" may stand at most 10 bytes after the "&". That leaves room for "&#1114111;", the
    // highest code point in decimal, and keeps a lone "&" from pairing with a distant ";".
    if (semi == std::string_view::npos || semi - i > 10) {
        return false;
    }
    std::string_view name = html.substr(i + 1, semi - i - 1);
    struct Named {
        std::string_view name;
        char32_t cp;
    };
    static constexpr Named named[] = {{"lt", U'<'},    {"gt", U'>'},   {"amp", U'&'},
                                      {"apos", U'\''}, {"quot", U'"'}, {"nbsp", U'\u00A0'}};
    for (const auto& n : named) {
        if (name == n.name) {
            out = n.cp;
            next = semi + 1;
            return true;
        }
    }
    if (name.size() >= 2 && name[0] == '#') {
        bool hex = name[1] == 'x' || name[1] == 'X';
        std::string_view digits = name.substr(hex ? 2 : 1);
        std::uint32_t v = 0;
        auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v, hex ? 16 : 10);
        // The digits must be used up to the last one, so "&#12a;" shows as typed. Surrogates and
        // values above U+10FFFF are not Unicode characters, and zero is refused with them.
        if (digits.empty() || ec != std::errc() || ptr != digits.data() + digits.size() || v == 0 ||
            v > 0x10FFFF || (v >= 0xD800 && v <= 0xDFFF)) {
            return false;
        }
        out = static_cast<char32_t>(v);
        next = semi + 1;
        return true;
    }
    return false;
}

std::string decodeEntities(std::string_view s) {
    std::string out;
    std::size_t i = 0;
    while (i < s.size()) {
        char32_t cp = 0;
        std::size_t next = 0;
        if (s[i] == '&' && readEntity(s, i, cp, next)) {
            Utf8::append(out, cp);
            i = next;
        } else {
            out.push_back(s[i++]);
        }
    }
    return out;
}

// A tag at html[i] == '<'; false when what follows is not markup.
bool readTag(std::string_view html, std::size_t i, Tag& tag) {
    std::size_t p = i + 1;
    tag = Tag{};
    if (p < html.size() && html[p] == '/') {
        tag.closing = true;
        ++p;
    }
    if (p >= html.size() || !isAlpha(html[p])) {
        return false;
    }
    std::size_t nameStart = p;
    while (p < html.size() && (isAlpha(html[p]) || (html[p] >= '0' && html[p] <= '9'))) {
        ++p;
    }
    tag.name = lower(html.substr(nameStart, p - nameStart));
    while (p < html.size()) {
        char c = html[p];
        if (isSpace(c)) {
            ++p;
            continue;
        }
        if (c == '>') {
            tag.end = p + 1;
            return true;
        }
        if (c == '/') {
            tag.selfClosing = true;
            ++p;
            continue;
        }
        if (c == '<') {
            return false; // a "<" before the tag ends: this one was not markup
        }
        std::size_t an = p;
        while (p < html.size() && !isSpace(html[p]) && html[p] != '=' && html[p] != '>' && html[p] != '/' &&
               html[p] != '<') {
            ++p;
        }
        std::string name = lower(html.substr(an, p - an));
        while (p < html.size() && isSpace(html[p])) {
            ++p;
        }
        std::string value;
        if (p < html.size() && html[p] == '=') {
            ++p;
            while (p < html.size() && isSpace(html[p])) {
                ++p;
            }
            // Within quotes a ">" or "<" is part of the value. A quote that never closes makes the
            // whole tag plain text.
            if (p < html.size() && (html[p] == '"' || html[p] == '\'')) {
                char q = html[p++];
                std::size_t close = html.find(q, p);
                if (close == std::string_view::npos) {
                    return false;
                }
                value = decodeEntities(html.substr(p, close - p));
                p = close + 1;
            } else {
                std::size_t vs = p;
                while (p < html.size() && !isSpace(html[p]) && html[p] != '>') {
                    ++p;
                }
                value = decodeEntities(html.substr(vs, p - vs));
            }
        }
        // A stray "=" gives an empty name. Its value is dropped, and the loop still moves on
        // because the "=" was passed.
        if (!name.empty()) {
            tag.attributes.emplace_back(std::move(name), std::move(value));
        }
    }
    return false;
}

const std::string* attribute(const Tag& tag, std::string_view name) {
    for (const auto& [n, v] : tag.attributes) {
        if (n == name) {
            return &v;
        }
    }
    return nullptr;
}

std::string trim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && isSpace(s[b])) {
        ++b;
    }
    while (e > b && isSpace(s[e - 1])) {
        --e;
    }
    return std::string(s.substr(b, e - b));
}

// Takes the whole string or nothing, so "12px" is refused. from_chars also reads "nan" and "inf":
// v == v is false for the first, and the limits stop the second.
std::optional<double> parseNumber(std::string_view s) {
    double v = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || ptr != s.data() + s.size() || !(v == v) || v > 1e6 || v < -1e6) {
        return std::nullopt;
    }
    return v;
}

// Reads one to eight hex digits after "#" or "0x" as a plain number and keeps the low 24 bits:
// "#80FF0000" gives 0xFF0000. Short forms are not widened, so "#F00" gives 0x000F00.
std::optional<std::uint32_t> parseColor(std::string_view s) {
    std::string t = trim(s);
    std::string_view v(t);
    if (!v.empty() && v[0] == '#') {
        v.remove_prefix(1);
    } else if (v.size() > 2 && v[0] == '0' && (v[1] == 'x' || v[1] == 'X')) {
        v.remove_prefix(2);
    } else {
        return std::nullopt;
    }
    std::uint32_t c = 0;
    auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), c, 16);
    if (v.empty() || v.size() > 8 || ec != std::errc() || ptr != v.data() + v.size()) {
        return std::nullopt;
    }
    return c & 0xFFFFFF;
}

// to_chars without a precision writes the shortest text that reads back to the same double, so
// 12.0 becomes "12" and a fraction is not rounded.
std::string numberText(double v) {
    char buf[32];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, ptr) : std::string("0");
}

// Good for a single run, which moves the result out. base_ is a reference, so the caller's format
// must outlive the parser. stack_ holds each open tag with the full format in force inside it;
// pending_ holds characters not yet in out_, which share pendingFormat_.
class Parser {
public:
    explicit Parser(const TextFormat& base) : base_(base) {}

    StyledText run(std::string_view html) {
        std::size_t i = 0;
        while (i < html.size()) {
            char c = html[i];
            if (c == '<') {
                // The search starts after "<!--", so its own dashes cannot close the comment.
                // Without a closing "-->" the "<" shows as typed, as readTag wants a letter or "/"
                // next.
                if (i + 3 < html.size() && html.substr(i, 4) == "<!--") {
                    std::size_t close = html.find("-->", i + 4);
                    if (close != std::string_view::npos) {
                        i = close + 3;
                        continue;
                    }
                }
                Tag tag;
                if (readTag(html, i, tag)) {
                    handle(tag);
                    i = tag.end;
                    continue;
                }
            } else if (c == '&') {
                char32_t cp = 0;
                std::size_t next = 0;
                if (readEntity(html, i, cp, next)) {
                    put(cp);
                    i = next;
                    continue;
                }
            } else if (c == '\r') {
                // "\r\n" is one break.
                put(U'\n');
                i += (i + 1 < html.size() && html[i + 1] == '\n') ? 2 : 1;
                continue;
            }
            // decode moves i past the character it reads. A "<" that was no markup goes out alone,
            // so in "<<b>" the second "<" still starts a tag.
            put(Utf8::decode(html, i));
        }
        // A break still owed here is dropped, so a </p> at the very end adds no empty line.
        flush();
        return std::move(out_);
    }

private:
    const TextFormat& current() const { return stack_.empty() ? base_ : stack_.back().second; }

    void handle(const Tag& tag) {
        const std::string& n = tag.name;
        if (n == "br") {
            put(U'\n');
            return;
        }
        bool known = n == "font" || n == "b" || n == "i" || n == "u" || n == "p";
        if (!known) {
            return;
        }
        if (tag.closing) {
            // Searches from the innermost tag outwards and also closes what was opened inside the
            // match: with p, b, i open, "</b>" removes b and i. base() of a reverse iterator
            // points one past its element, hence the std::prev.
            auto it =
                std::find_if(stack_.rbegin(), stack_.rend(), [&](const auto& e) { return e.first == n; });
            if (it == stack_.rend()) {
                return;
            }
            // A paragraph closed along with an outer tag ends its line too: alignment belongs to a
            // whole line, so the text after it cannot share the paragraph's line.
            const bool closesParagraph =
                std::any_of(std::prev(it.base()), stack_.end(), [](const auto& e) { return e.first == "p"; });
            stack_.erase(std::prev(it.base()), stack_.end());
            if (closesParagraph) {
                pendingBreak_ = true;
            }
            return;
        }
        TextFormat f = current();
        if (n == "b") {
            f.bold = true;
        } else if (n == "i") {
            f.italic = true;
        } else if (n == "u") {
            f.underline = true;
        } else if (n == "p") {
            // Starts a new line when one is owed or the current line has text. "<p></p><p></p>"
            // gives one "\n", which keeps the empty first paragraph, while "a\n<p>b" gets no
            // second break.
            if (pendingBreak_ || (!pending_.empty() ? pending_.back() != U'\n' : !lastIsBreakOrEmpty())) {
                put(U'\n');
            }
            pendingBreak_ = false;
            if (const auto* a = attribute(tag, "align")) {
                std::string al = lower(trim(*a));
                if (al == "left" || al == "center" || al == "right" || al == "justify") {
                    f.align = al;
                }
            }
        } else if (n == "font") {
            if (const auto* a = attribute(tag, "face"); a != nullptr && !trim(*a).empty()) {
                f.font = trim(*a);
            }
            if (const auto* a = attribute(tag, "size")) {
                std::string s = trim(*a);
                // A signed size counts from the size in force, not from the base: inside size 20,
                // "+2" gives 22 and "-3" gives 17. from_chars reads a minus but no plus, so the
                // plus is cut off first. A result of zero or less leaves the size as it was.
                bool relative = !s.empty() && (s[0] == '+' || s[0] == '-');
                if (auto v = parseNumber(relative && s[0] == '+' ? std::string_view(s).substr(1) : s)) {
                    double size = relative ? f.size.value_or(12) + *v : *v;
                    if (size > 0) {
                        f.size = size;
                    }
                }
            }
            if (const auto* a = attribute(tag, "color")) {
                if (auto c = parseColor(*a)) {
                    f.color = *c;
                }
            }
        }
        // A self-closing tag has no content, so its format is not pushed. "<p/>" still counts as
        // an empty paragraph and owes a break: "a<p/>b" gives "a\n\nb".
        if (!tag.selfClosing) {
            stack_.emplace_back(n, std::move(f));
        } else if (n == "p") {
            pendingBreak_ = true;
        }
    }

    bool lastIsBreakOrEmpty() const { return out_.empty() || out_.text().back() == U'\n'; }

    void put(char32_t cp) {
        // A carriage return that reaches here (a character reference such as "&#13;") is a break like
        // a raw one: the styled text stores it as "\n", so it must take a break's format as well.
        if (cp == U'\r') {
            cp = U'\n';
        }
        if (cp == U'\n') {
            // A break keeps the format of what it ends (the base format when it ends nothing), so
            // that a paragraph break written back as markup reads back the same.
            pendingBreak_ = false;
            if (pending_.empty()) {
                pendingFormat_ = out_.empty() ? base_ : out_.formatAt(out_.length() - 1);
            }
            // Added without comparing formats, so in "<b>a</b><br>c" the break is bold like the
            // "a".
            pending_.push_back(cp);
            return;
        }
        // Pays the break a closed paragraph owes before the next text. The inner call clears
        // pendingBreak_, so this goes one level deep. A <br> in between has already paid:
        // "<p>a</p><br>b" gives "a\nb".
        if (pendingBreak_) {
            put(U'\n');
        }
        if (!pending_.empty() && !(pendingFormat_ == current())) {
            flush();
        }
        if (pending_.empty()) {
            pendingFormat_ = current();
        }
        pending_.push_back(cp);
    }

    void flush() {
        if (!pending_.empty()) {
            out_.append(std::u32string_view(pending_), pendingFormat_);
            pending_.clear();
        }
    }

    const TextFormat& base_;
    std::vector<std::pair<std::string, TextFormat>> stack_;
    StyledText out_;
    std::u32string pending_;
    TextFormat pendingFormat_;
    bool pendingBreak_ = false;
};

void appendEscaped(std::string& out, std::u32string_view text) {
    for (char32_t c : text) {
        switch (c) {
        case U'<':
            out += "&lt;";
            break;
        case U'>':
            out += "&gt;";
            break;
        case U'&':
            out += "&amp;";
            break;
        default:
            Utf8::append(out, c);
        }
    }
}

// For a value between double quotes, so a raw quote would end it early, and a raw "&" could be
// decoded by readTag as an entity. A ">" can stay, as readTag looks only for the closing quote.
std::string attributeText(std::string_view s) {
    std::string out;
    for (char c : s) {
        if (c == '"') {
            out += "&quot;";
        } else if (c == '&') {
            out += "&amp;";
        } else if (c == '<') {
            out += "&lt;";
        } else {
            out.push_back(c);
        }
    }
    return out;
}

} // namespace

StyledText HtmlText::parse(std::string_view html, const TextFormat& base) {
    return Parser(base).run(html);
}

// Going byte by byte is enough for UTF-8, where the bytes of a multi-byte character are 0x80 or
// above and cannot match these signs. Quotes are left alone, so the result suits text between
// tags, not an attribute value.
std::string HtmlText::escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '<') {
            out += "&lt;";
        } else if (c == '>') {
            out += "&gt;";
        } else if (c == '&') {
            out += "&amp;";
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::string HtmlText::write(const StyledText& text) {
    std::string out;
    const std::u32string& t = text.text();
    int n = text.length();
    int start = 0;
    // Each pass writes the paragraph [start, end) before testing for the end, so an empty text
    // gives one empty <p> and "a\n" gives two, the second empty.
    while (true) {
        int end = start;
        while (end < n && t[std::size_t(end)] != U'\n') {
            ++end;
        }
        std::string align = "left";
        // formatAt needs at least one character. An empty paragraph takes the alignment of its own
        // "\n", or of the last character when it follows the final break.
        if (n > 0) {
            align = text.formatAt(start < n ? start : n - 1).align.value_or("left");
        }
        out += "<p align=\"" + align + "\">";
        for (const auto& r : text.runs()) {
            // Clips the run to this paragraph, which leaves out the "\n": a single run over "a\nb"
            // is written twice, as 0..1 and as 2..3.
            int b = std::max(r.begin, start), e = std::min(r.end, end);
            if (b >= e) {
                continue;
            }
            const TextFormat& f = r.format;
            char color[16];
            std::snprintf(color, sizeof color, "#%06X", f.color.value_or(0) & 0xFFFFFFu);
            out += "<font face=\"" + attributeText(f.font.value_or("")) + "\" size=\"" +
                   numberText(f.size.value_or(12)) + "\" color=\"" + color + "\">";
            if (f.bold.value_or(false)) {
                out += "<b>";
            }
            if (f.italic.value_or(false)) {
                out += "<i>";
            }
            if (f.underline.value_or(false)) {
                out += "<u>";
            }
            appendEscaped(out, std::u32string_view(t).substr(std::size_t(b), std::size_t(e - b)));
            // Closed in the reverse of the opening order, because handle also closes whatever was
            // opened inside the tag it matches.
            if (f.underline.value_or(false)) {
                out += "</u>";
            }
            if (f.italic.value_or(false)) {
                out += "</i>";
            }
            if (f.bold.value_or(false)) {
                out += "</b>";
            }
            out += "</font>";
        }
        out += "</p>";
        if (end >= n) {
            break;
        }
        start = end + 1;
    }
    return out;
}

} // namespace platform
