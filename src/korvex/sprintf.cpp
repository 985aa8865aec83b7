/*
 * Formats printf-style text from loosely typed arguments. sprintf() copies plain characters,
 * collects the flags, width and precision of a % item into a Conversion and calls convert(), which
 * reads the argument as text, real number or 32-bit integer and then pads it. Arguments are taken
 * strictly in order, and when they run out a Missing argument is used, giving "undefined" for %s,
 * "NaN" for %f and 0 for %d. Lengths for padding come from platform::Utf8 and not from the byte
 * count.
 */
#include "korvex/sprintf.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "korvex/NumberText.h"
#include "platform/core/Utf8.h"

namespace korvex {

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::string argText(const SprintfArg& a) {
    switch (a.kind()) {
    case SprintfArg::Kind::Missing:
        return "undefined";
    case SprintfArg::Kind::None:
        return "null";
    case SprintfArg::Kind::Bool:
        return a.number() != 0 ? "true" : "false";
    case SprintfArg::Kind::Int:
    case SprintfArg::Kind::Number:
        return NumberText::toText(a.number());
    case SprintfArg::Kind::Text:
    case SprintfArg::Kind::Object:
        return a.text();
    case SprintfArg::Kind::List: {
        std::string out;
        bool first = true;
        // Nested lists go through the same function and are flattened into one comma-separated
        // text. The list 1, none, "a" gives "1,,a", whereas none outside a list gives "null".
        for (const auto& item : a.items()) {
            if (!first) {
                out += ',';
            }
            first = false;
            // Inside a list, none and missing elements show as empty, as the runtime joins them.
            if (item.kind() != SprintfArg::Kind::None && item.kind() != SprintfArg::Kind::Missing) {
                out += argText(item);
            }
        }
        return out;
    }
    }
    return "";
}

double argReal(const SprintfArg& a) {
    switch (a.kind()) {
    case SprintfArg::Kind::Missing:
        return kNaN;
    case SprintfArg::Kind::None:
        return 0;
    case SprintfArg::Kind::Bool:
    case SprintfArg::Kind::Int:
    case SprintfArg::Kind::Number:
        return a.number();
    case SprintfArg::Kind::Text:
    case SprintfArg::Kind::Object:
    case SprintfArg::Kind::List:
        // Texts, objects and lists are first turned into text and then parsed, so the text "12"
        // works for %d just as the number does.
        return NumberText::parse(argText(a));
    }
    return kNaN;
}

// Truncated toward zero and wrapped modulo 2^32; NaN and infinities give 0.
std::uint32_t argBits(const SprintfArg& a) {
    double v = argReal(a);
    if (!std::isfinite(v)) {
        return 0;
    }
    v = std::trunc(v);
    // fmod keeps the sign of its first operand, so a negative remainder is moved up by 2^32: -1
    // becomes 4294967295.
    double m = std::fmod(v, 4294967296.0);
    if (m < 0) {
        m += 4294967296.0;
    }
    return static_cast<std::uint32_t>(m);
}

std::int32_t argInt(const SprintfArg& a) {
    // Reads the same 32 bits as signed, so 4294967295 gives -1 and 2147483648 wraps to
    // -2147483648.
    return static_cast<std::int32_t>(argBits(a));
}

std::size_t cpLength(const std::string& s) {
    return platform::Utf8::length(s);
}

// n is the total length wanted, not the number of characters to add; a text that is already long
// enough, or a negative n, leaves s unchanged.
void padLeft(std::string& s, long n, char c) {
    long len = static_cast<long>(cpLength(s));
    if (n > len) {
        s.insert(0, static_cast<std::size_t>(n - len), c);
    }
}

void padRight(std::string& s, long n) {
    long len = static_cast<long>(cpLength(s));
    if (n > len) {
        s.append(static_cast<std::size_t>(n - len), ' ');
    }
}

struct Conversion {
    bool alternate = false;
    bool zero = false;
    bool left = false;
    bool space = false;
    bool sign = false;
    bool hasWidth = false;
    bool hasPrecision = false;
    long width = 0;
    long precision = 0;
};

// A width or precision text read as a number, truncated toward zero, NaN giving 0, and kept below
// the cap (negative values pad nothing anyway).
long fieldNumber(const std::string& text) {
    double v = NumberText::parse(text);
    if (std::isnan(v)) {
        return 0;
    }
    v = std::trunc(v);
    // The limit must come before the cast, because converting an infinity or an out-of-range
    // double to long is undefined.
    v = std::clamp(v, -static_cast<double>(SPRINTF_MAX_WIDTH), static_cast<double>(SPRINTF_MAX_WIDTH));
    return static_cast<long>(v);
}

void widthStep(std::string& s, const Conversion& conv, bool zeroAllowed) {
    if (!conv.hasWidth) {
        return;
    }
    // Left alignment wins over the zero flag. Zeros also give way to spaces once a precision is
    // given, so %08.3d of 7 is "007" after five spaces.
    if (conv.left) {
        padRight(s, conv.width);
    } else if (zeroAllowed && conv.zero && !conv.hasPrecision) {
        // Zeros belong between the sign and the digits: "-42" at width 6 is split, "42" is padded
        // to five characters, and the result is "-00042".
        std::size_t signLen = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
        std::string body = s.substr(signLen);
        padLeft(body, conv.width - static_cast<long>(signLen), '0');
        s = s.substr(0, signLen) + body;
    } else {
        padLeft(s, conv.width, ' ');
    }
}

std::string toBase(std::uint32_t v, unsigned base) {
    static const char* digits = "0123456789abcdef";
    // The loop below would leave zero as an empty text.
    if (v == 0) {
        return "0";
    }
    std::string out;
    while (v != 0) {
        out.insert(out.begin(), digits[v % base]);
        v /= base;
    }
    return out;
}

// The fixed-point text of a non-negative finite value below 1e21 with `decimals` decimals, of the
// two nearest candidates the nearer, an exact half going up. A double has at most 53 - exponent
// fraction digits, so printing that many (glibc prints exact digits) involves no rounding, and
// the half-up decision is made by hand on the exact digit after the last one kept.
std::string fixedText(double value, int decimals) {
    int exponent = 0;
    std::frexp(value, &exponent);
    // frexp puts the value below 2^exponent, which yields the number of fraction digits needed.
    // The lower bound guarantees a digit after the last kept one, and the upper bound keeps the
    // text within the 1200-byte buffer, as a value below 1e21 has at most 21 integer digits.
    // decimals must stay below 1100 for the bounds to be in order.
    int exactDigits = std::clamp(53 - exponent, decimals + 1, 1100);
    // One buffer per thread is reused and overwritten by each call, so the text is copied out of
    // it at once.
    static thread_local std::string buf(1200, '\0');
    int n = std::snprintf(buf.data(), buf.size(), "%.*f", exactDigits, value);
    std::string exact(buf.data(), static_cast<std::size_t>(std::max(n, 0)));
    auto dot = exact.find('.');
    std::string intPart = exact.substr(0, dot);
    std::string frac = exact.substr(dot + 1);
    // The digits are held without the point, so that a carry can run from the fraction into the
    // integer part. 0.125 with 2 decimals keeps "012", sees the digit 5 and becomes "013", that is
    // "0.13".
    std::string kept = intPart + frac.substr(0, static_cast<std::size_t>(decimals));
    bool roundUp = frac[static_cast<std::size_t>(decimals)] >= '5';
    if (roundUp) {
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[static_cast<std::size_t>(i)] == '9') {
            kept[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        // All kept digits were nines. 9.996 with 2 decimals goes from "999" to "000" and then
        // "1000".
        if (i < 0) {
            kept.insert(kept.begin(), '1');
        } else {
            ++kept[static_cast<std::size_t>(i)];
        }
    }
    // Measured after the carry, which may have added an integer digit: "1000" with 2 decimals
    // splits into "10" and "00".
    std::size_t intLen = kept.size() - static_cast<std::size_t>(decimals);
    if (decimals == 0) {
        return kept;
    }
    return kept.substr(0, intLen) + "." + kept.substr(intLen);
}

std::string convert(char letter, const Conversion& conv, const SprintfArg& arg) {
    std::string s;
    switch (letter) {
    case 'd':
    case 'i': {
        // Held in 64 bits so that negating -2147483648 does not overflow.
        std::int64_t v = argInt(arg);
        s = std::to_string(v < 0 ? -v : v);
        // Precision zeros go in before the sign, so %.3d of -5 gives "-005".
        if (conv.hasPrecision) {
            padLeft(s, conv.precision, '0');
        }
        if (v < 0) {
            s.insert(0, "-");
        } else if (conv.sign) {
            s.insert(0, "+");
        }
        widthStep(s, conv, true);
        return s;
    }
    case 'o': {
        s = toBase(argBits(arg), 8);
        // The octal prefix is added before the precision padding and so counts as one of its
        // digits: %#.4o of 8 goes from "10" to "010" to "0010".
        if (conv.alternate && s != "0") {
            s.insert(0, "0");
        }
        if (conv.hasPrecision) {
            padLeft(s, conv.precision, '0');
        }
        widthStep(s, conv, true);
        return s;
    }
    case 'u': {
        s = std::to_string(argBits(arg));
        if (conv.hasPrecision) {
            padLeft(s, conv.precision, '0');
        }
        widthStep(s, conv, true);
        return s;
    }
    case 'x':
    case 'X': {
        std::uint32_t v = argBits(arg);
        s = toBase(v, 16);
        if (conv.hasPrecision) {
            padLeft(s, conv.precision, '0');
        }
        bool prefix = conv.alternate && v != 0;
        // Zero padding is done before the prefix, with two columns kept free for it: %#06x of 255
        // pads "ff" to "00ff" and then gives "0x00ff". The space padding further down then finds
        // the width already filled.
        if (conv.hasWidth && !conv.left && conv.zero && !conv.hasPrecision) {
            padLeft(s, prefix ? conv.width - 2 : conv.width, '0');
        }
        if (prefix) {
            s.insert(0, "0x");
        }
        if (conv.hasWidth) {
            if (conv.left) {
                padRight(s, conv.width);
            } else {
                padLeft(s, conv.width, ' ');
            }
        }
        // Runs last so that the prefix is changed too: %#X of 255 gives "0XFF".
        if (letter == 'X') {
            std::transform(s.begin(), s.end(), s.begin(), [](char c) {
                return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
            });
        }
        return s;
    }
    case 'f':
    case 'F': {
        double v = argReal(arg);
        int decimals = 6;
        if (conv.hasPrecision) {
            // A negative precision counts as 0, and the upper limit bounds the work and the text
            // built by fixedText().
            decimals = static_cast<int>(std::clamp<long>(conv.precision, 0, SPRINTF_MAX_FIXED_PRECISION));
        }
        double mag = std::fabs(v);
        if (std::isnan(v)) {
            s = "NaN";
        } else if (std::isinf(v)) {
            s = "Infinity";
        } else if (mag >= 1e21) {
            // fixedText() takes only values below 1e21; larger ones use the general number text,
            // and the precision has no effect on them.
            s = NumberText::toText(mag);
        } else {
            s = fixedText(mag, decimals);
        }
        // The sign follows v and not the rounded digits, so %.0f of -0.4 gives "-0". NaN is not
        // below 0 and therefore gets a plus when that flag is set.
        if (v < 0) {
            s.insert(0, "-");
        } else if (conv.sign) {
            s.insert(0, "+");
        }
        if (conv.alternate && s.find('.') == std::string::npos) {
            s += '.';
        }
        widthStep(s, conv, true);
        return s;
    }
    case 'c': {
        std::int32_t v = argInt(arg);
        // Only the low 16 bits select the character, so 65601 gives the same "A" as 65.
        auto code = static_cast<char32_t>(static_cast<std::uint32_t>(v) & 0xFFFFu);
        if (code == 0) {
            // Code 0 becomes a real zero byte in the result, so the output's length must be taken
            // from the string and not from a terminator.
            s.push_back('\0');
        } else {
            platform::Utf8::append(s, code);
        }
        widthStep(s, conv, false);
        return s;
    }
    case 's': {
        s = argText(arg);
        // For text the precision is a maximum length, applied before the width: %5.3s of "abcdef"
        // gives "abc" after two spaces.
        if (conv.hasPrecision) {
            s = conv.precision <= 0 ? std::string()
                                    : platform::Utf8::prefix(s, static_cast<std::size_t>(conv.precision));
        }
        widthStep(s, conv, false);
        return s;
    }
    default:
        return "%";
    }
}

bool isConversion(char c) {
    switch (c) {
    case 'd':
    case 'i':
    case 'o':
    case 'u':
    case 'x':
    case 'X':
    case 'f':
    case 'F':
    case 'c':
    case 's':
    case '%':
        return true;
    default:
        return false;
    }
}

} // namespace

std::string sprintf(std::string_view format, std::span<const SprintfArg> args) {
    std::string out;
    out.reserve(format.size());
    std::size_t nextArg = 0;
    std::size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        if (c != '%') {
            out += c;
            ++i;
            continue;
        }
        std::size_t start = i;
        ++i;
        Conversion conv;
        bool flagsOpen = true;
        bool sawPoint = false;
        std::string widthText;
        std::string precisionText;
        bool finished = false;
        while (i < format.size()) {
            char ch = format[i];
            // Tested before flags and digits, so the first conversion letter ends the item. Any
            // other character, such as the l in %ld, is collected into the width or precision
            // text.
            if (isConversion(ch)) {
                conv.hasWidth = !widthText.empty();
                // A point with nothing after it does not count as a precision, so %.f still prints
                // six decimals.
                conv.hasPrecision = !precisionText.empty();
                conv.width = conv.hasWidth ? fieldNumber(widthText) : 0;
                conv.precision = conv.hasPrecision ? fieldNumber(precisionText) : 0;
                // A percent sign takes no argument and drops whatever was collected before it, so
                // %5% gives a single "%".
                if (ch == '%') {
                    out += '%';
                } else {
                    const SprintfArg missing = SprintfArg::missing();
                    const SprintfArg& arg = nextArg < args.size() ? args[nextArg] : missing;
                    ++nextArg;
                    out += convert(ch, conv, arg);
                }
                ++i;
                finished = true;
                break;
            }
            ++i;
            if (flagsOpen) {
                bool* flag = nullptr;
                switch (ch) {
                case '#':
                    flag = &conv.alternate;
                    break;
                case '0':
                    flag = &conv.zero;
                    break;
                case '-':
                    flag = &conv.left;
                    break;
                case ' ':
                    flag = &conv.space;
                    break;
                case '+':
                    flag = &conv.sign;
                    break;
                default:
                    break;
                }
                // A flag is accepted once. Its repetition ends the flags and falls through to the
                // width text, so %005d has the zero flag and the width text "05".
                if (flag != nullptr && !*flag) {
                    *flag = true;
                    continue;
                }
                flagsOpen = false;
            }
            // Only the first point separates width from precision; a further one becomes part of
            // the precision text.
            if (ch == '.' && !sawPoint) {
                sawPoint = true;
                continue;
            }
            (sawPoint ? precisionText : widthText) += ch;
        }
        // The format ended inside an item, so its raw text is copied from the percent sign on and
        // no argument is used: "50%" stays "50%".
        if (!finished) {
            out.append(format.substr(start));
        }
    }
    return out;
}

} // namespace korvex
