/*
 * Converts UTF-8 text to upper case in one pass, character by character. toUpperCase decodes a
 * code point, asks specialUpper for a replacement of several characters, and otherwise encodes the
 * result of simpleUpper. Bytes that do not decode are copied unchanged, so malformed input neither
 * stops the pass nor loses data. The tables are plain code and no state is kept.
 */
#include "r51core/utils/UnicodeCase.h"

#include <cstdint>

namespace r51core::utils {

namespace {

// Does not check the code point itself; the caller passes values that decodeUtf8 accepted or
// simpleUpper derived from them. Example: 0x416 takes two bytes, 0xD0 and 0x96.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The length of the well-formed sequence at `i` and its code point, or 0 for a bad one.
std::size_t decodeUtf8(std::string_view s, std::size_t i, char32_t& out) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    // The top bits of the first byte give the length. A continuation byte (10xxxxxx) matches no
    // pattern and gives 0, as does a sequence cut off by the end of the text.
    std::size_t len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        return 0;
    }
    // Shifting the mask drops the length bits: two bytes keep 0x1F, three keep 0x0F and four keep
    // 0x07.
    char32_t c = len == 1 ? b0 : b0 & (0x7F >> len);
    for (std::size_t k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) {
            return 0;
        }
        c = (c << 6) | (b & 0x3F);
    }
    // Smallest code point allowed per length, indexed by length. It refuses overlong forms: C0 80
    // decodes to 0, below the 0x80 that two bytes require. Surrogates and values above 0x10FFFF
    // are refused as well.
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kMin[len] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return 0;
    }
    out = c;
    return len;
}

// Ranges where lower and upper case alternate: the upper letter at the even (or odd) place, the
// lower one just after it.
bool inPairRange(char32_t c, char32_t first, char32_t last, bool lowerIsOdd) {
    return c >= first && c <= last && ((c & 1) != 0) == lowerIsOdd;
}

// The upper case of one character, as a single character (0 when a special case applies).
char32_t simpleUpper(char32_t c) {
    // 0xF7 is the division sign; without the exclusion it would turn into 0xD7, the multiplication
    // sign.
    if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) {
        return c - 0x20;
    }
    switch (c) {
    case 0xB5:
        return 0x39C; // micro sign
    case 0xFF:
        return 0x178; // y with diaeresis
    case 0x131:
        return U'I'; // dotless i
    case 0x17F:
        return U'S'; // long s
    case 0x180:
        return 0x243;
    // Irregularly placed letters whose upper case is the code point just before them.
    case 0x183:
    case 0x185:
    case 0x188:
    case 0x18C:
    case 0x192:
    case 0x199:
    case 0x1A1:
    case 0x1A3:
    case 0x1A5:
    case 0x1A8:
    case 0x1AD:
    case 0x1B0:
    case 0x1B4:
    case 0x1B6:
    case 0x1B9:
    case 0x1BD:
        return c - 1;
    case 0x195:
        return 0x1F6;
    case 0x19A:
        return 0x23D;
    case 0x19E:
        return 0x220;
    case 0x1BF:
        return 0x1F7;
    // Digraphs exist in upper, title and lower case; both the title and the lower form go to the
    // upper one.
    case 0x1C5:
    case 0x1C6:
        return 0x1C4;
    case 0x1C8:
    case 0x1C9:
        return 0x1C7;
    case 0x1CB:
    case 0x1CC:
        return 0x1CA;
    case 0x1DD:
        return 0x18E;
    case 0x1F2:
    case 0x1F3:
        return 0x1F1;
    case 0x1F5:
        return 0x1F4;
    case 0x23C:
        return 0x23B;
    case 0x242:
        return 0x241;
    case 0x1E9B:
        return 0x1E60;
    case 0x4CF:
        return 0x4C0; // Cyrillic palochka
    default:
        break;
    }
    // The last argument tells the parity of the lower letters: 0x101 is odd and becomes 0x100,
    // while 0x13A is even and becomes 0x139. An upper letter has the other parity, fails the test
    // and stays as it is.
    if (inPairRange(c, 0x100, 0x12F, true) || inPairRange(c, 0x132, 0x137, true) ||
        inPairRange(c, 0x139, 0x148, false) || inPairRange(c, 0x14A, 0x177, true) ||
        inPairRange(c, 0x179, 0x17E, false) || inPairRange(c, 0x1CD, 0x1DC, false) ||
        inPairRange(c, 0x1DE, 0x1EF, true) || inPairRange(c, 0x1F8, 0x21F, true) ||
        inPairRange(c, 0x222, 0x233, true) || inPairRange(c, 0x246, 0x24F, true) ||
        inPairRange(c, 0x1E00, 0x1E95, true) || inPairRange(c, 0x1EA0, 0x1EFF, true)) {
        return c - 1;
    }
    // Cyrillic and its supplement.
    if (c >= 0x430 && c <= 0x44F) {
        return c - 0x20;
    }
    // This row lies 0x50 above its capitals, not 0x20 like the basic letters: 0x451 becomes 0x401.
    if (c >= 0x450 && c <= 0x45F) {
        return c - 0x50;
    }
    if (inPairRange(c, 0x460, 0x481, true) || inPairRange(c, 0x48A, 0x4BF, true) ||
        inPairRange(c, 0x4C1, 0x4CE, false) || inPairRange(c, 0x4D0, 0x52F, true)) {
        return c - 1;
    }
    if (c >= 0xFF41 && c <= 0xFF5A) { // full-width Latin
        return c - 0x20;
    }
    // No rule matched: capitals, digits and other scripts come back unchanged.
    return c;
}

// Characters whose upper case is more than one character.
const char* specialUpper(char32_t c) {
    switch (c) {
    case 0xDF:
        return "SS"; // sharp s
    case 0x149:
        return "\u02BCN"; // n preceded by apostrophe
    case 0x1F0:
        return "J\u030C"; // j with caron
    case 0x1E96:
        return "H\u0331";
    case 0x1E97:
        return "T\u0308";
    case 0x1E98:
        return "W\u030A";
    case 0x1E99:
        return "Y\u030A";
    case 0x1E9A:
        return "A\u02BE";
    case 0xFB00:
        return "FF";
    case 0xFB01:
        return "FI";
    case 0xFB02:
        return "FL";
    case 0xFB03:
        return "FFI";
    case 0xFB04:
        return "FFL";
    case 0xFB05:
    case 0xFB06:
        return "ST";
    default:
        // Null tells toUpperCase to use the single-character mapping.
        return nullptr;
    }
}

} // namespace

std::string UnicodeCase::toUpperCase(std::string_view utf8) {
    std::string out;
    // A starting size only, as the result can grow: the two bytes of 0x149 become three.
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c = 0;
        const std::size_t len = decodeUtf8(utf8, i, c);
        if (len == 0) {
            // Copies just one byte and tries again at the next, so valid text after a broken
            // sequence is still converted.
            out += utf8[i++];
            continue;
        }
        i += len;
        // Asked first, because simpleUpper would return these characters unchanged.
        if (const char* special = specialUpper(c)) {
            out += special;
        } else {
            appendUtf8(out, simpleUpper(c));
        }
    }
    return out;
}

} // namespace r51core::utils
