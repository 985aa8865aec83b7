/*
 * Walks UTF-8 text one code point at a time. Counting, slicing and validation all step through
 * decode(), so they agree on where a character starts and ends, even in malformed text. append()
 * goes the other way, from code point to bytes.
 */
#include "platform/core/Utf8.h"

namespace platform {

namespace {
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if ((lead >> 5) == 0x6)
        return 2;
    if ((lead >> 4) == 0xE)
        return 3;
    if ((lead >> 3) == 0x1E)
        return 4;
    // Continuation bytes (0x80 to 0xBF) and leads from 0xF8 up cannot start a sequence.
    return 0;
}
} // namespace

// The caller keeps pos below s.size(). Each call moves pos by at least one byte, which is what
// ends the loops built on it.
char32_t Utf8::decode(std::string_view s, std::size_t& pos) {
    auto lead = static_cast<unsigned char>(s[pos]);
    std::size_t n = sequenceLength(lead);
    if (n == 0 || pos + n > s.size()) {
        ++pos;
        return 0xFFFD;
    }
    if (n == 1) {
        ++pos;
        return lead;
    }
    // Keeps the payload bits of the lead. E2 82 AC has n = 3 and mask 0x0F: 0x2, then 0x82, then
    // 0x20AC.
    char32_t cp = lead & (0x7F >> n);
    for (std::size_t i = 1; i < n; ++i) {
        auto c = static_cast<unsigned char>(s[pos + i]);
        if ((c & 0xC0) != 0x80) {
            // Only the lead is skipped, since the byte that broke the sequence may start a good
            // character.
            ++pos;
            return 0xFFFD;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    // Smallest value that needs n bytes, indexed by n: C0 80 decodes to 0, below 0x80, so it is
    // refused as overlong. Such a well-shaped but forbidden sequence is consumed whole and counts
    // as one character.
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    pos += n;
    if (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return 0xFFFD;
    }
    return cp;
}

std::size_t Utf8::length(std::string_view s) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < s.size(); ++count) {
        (void)decode(s, pos);
    }
    return count;
}

std::size_t Utf8::offsetOf(std::string_view s, std::size_t cp) {
    std::size_t pos = 0;
    for (std::size_t i = 0; i < cp && pos < s.size(); ++i) {
        (void)decode(s, pos);
    }
    return pos;
}

std::string Utf8::substr(std::string_view s, std::size_t start, std::size_t count) {
    std::size_t from = offsetOf(s, start);
    if (count == std::string_view::npos) {
        return std::string(s.substr(from));
    }
    std::size_t to = from;
    for (std::size_t i = 0; i < count && to < s.size(); ++i) {
        (void)decode(s, to);
    }
    return std::string(s.substr(from, to - from));
}

void Utf8::append(std::string& out, char32_t cp) {
    // Surrogates and values past the Unicode range have no UTF-8 form, so the replacement
    // character is written instead.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        cp = 0xFFFD;
    }
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool Utf8::isValid(std::string_view s) {
    for (std::size_t pos = 0; pos < s.size();) {
        std::size_t before = pos;
        char32_t cp = decode(s, pos);
        // U+FFFD may also be real text, so only its own three-byte spelling passes; an error
        // result comes from other bytes.
        if (cp == 0xFFFD && !(pos - before == 3 && s.substr(before, 3) == "\xEF\xBF\xBD")) {
            return false;
        }
    }
    return true;
}

} // namespace platform
