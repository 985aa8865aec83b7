/*
 * Decodes percent escapes in one pass from left to right, copying other characters as they are.
 * Each escape is either a single ASCII byte or the lead of a UTF-8 sequence, whose further bytes
 * must follow as escapes too. The first malformed one throws, so no partial text is returned.
 */
#include "vxk/UriDecoder.h"

#include <cstring>

#include "platform/core/Error.h"

namespace vxk {

namespace {
int hexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

[[noreturn]] void malformed() {
    throw platform::Error("Error #1052: Invalid URI passed to decodeURI function.", 1052, "URIError");
}

// The byte of the escape at `i` ("%XY"), or a throw.
unsigned char escapedByte(std::string_view text, std::size_t i) {
    // Both digits must lie inside the text: for "%4" the index i + 2 is past the end.
    if (i + 2 >= text.size() || text[i] != '%') {
        malformed();
    }
    int hi = hexDigit(text[i + 1]);
    int lo = hexDigit(text[i + 2]);
    if (hi < 0 || lo < 0) {
        malformed();
    }
    return static_cast<unsigned char>(hi * 16 + lo);
}
} // namespace

std::string UriDecoder::decodeURI(std::string_view text) {
    static constexpr const char* RESERVED = ";/?:@&=+$,#";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '%') {
            out += text[i++];
            continue;
        }
        if (i + 2 >= text.size()) {
            malformed();
        }
        unsigned char lead = escapedByte(text, i);
        if (lead < 0x80) {
            // strchr also matches the terminating zero of RESERVED, so without the test for 0 an
            // escaped "%00" would count as reserved.
            if (lead != 0 && std::strchr(RESERVED, static_cast<char>(lead)) != nullptr) {
                // The escape is kept as its three characters, so "%2F" stays distinct from a
                // literal slash.
                out.append(text.substr(i, 3));
            } else {
                out += static_cast<char>(lead);
            }
            i += 3;
            continue;
        }
        // The lead's high bits give the count of continuation bytes; a stray continuation byte
        // such as 0x80 gives -1.
        int extra = (lead & 0xE0) == 0xC0 ? 1 : (lead & 0xF0) == 0xE0 ? 2 : (lead & 0xF8) == 0xF0 ? 3 : -1;
        if (extra < 0) {
            malformed();
        }
        // Keeps the lead's payload bits. For "%C3%A9", extra is 1 and cp starts as 0x03; adding
        // 0x29 gives 0xE9.
        std::uint32_t cp = lead & (0x3F >> extra);
        std::string bytes(1, static_cast<char>(lead));
        i += 3;
        for (int k = 0; k < extra; ++k) {
            if (i + 2 >= text.size() || text[i] != '%') {
                malformed();
            }
            unsigned char b = escapedByte(text, i);
            if ((b & 0xC0) != 0x80) {
                malformed();
            }
            cp = (cp << 6) | (b & 0x3F);
            bytes += static_cast<char>(b);
            i += 3;
        }
        // Overlong forms, surrogates and values past U+10FFFF are no UTF-8.
        static constexpr std::uint32_t MIN[] = {0, 0x80, 0x800, 0x10000};
        // MIN is indexed by the count of continuation bytes: "%C0%AF" yields 0x2F, below 0x80, and
        // is refused.
        if (cp < MIN[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            malformed();
        }
        out += bytes;
    }
    return out;
}

} // namespace vxk
