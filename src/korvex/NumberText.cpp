/*
 * Converts doubles to text and back by the number rules of ECMAScript. toText takes the shortest
 * digits that read back to the same value and places the decimal point itself; parse trims the
 * text, handles infinities and hexadecimal, and checks the decimal grammar before strtod converts
 * it.
 */
#include "korvex/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace korvex {

namespace {
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
int hexValue(char c) {
    if (isDigit(c)) {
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
} // namespace

std::string NumberText::toText(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    // Negative zero also compares equal to 0, so it loses its sign here, before the sign test.
    if (value == 0) {
        return "0";
    }
    if (value < 0) {
        return "-" + toText(-value);
    }
    // Shortest round-trip digits in scientific form: d[.ddd]e±x.
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    std::string sci(buf, res.ptr);
    auto ePos = sci.find('e');
    std::string digits;
    for (std::size_t i = 0; i < ePos; ++i) {
        if (sci[i] != '.') {
            digits += sci[i];
        }
    }
    int exp10 = std::atoi(sci.c_str() + ePos + 1);
    int k = static_cast<int>(digits.size());
    // n is where the point falls within the digits: 1234.5 gives digits "12345", k = 5 and n = 4,
    // hence "1234.5". 1500 gives "15" with n = 4 and is padded with two zeros.
    int n = exp10 + 1; // value = 0.d1d2...dk x 10^n
    if (k <= n && n <= 21) {
        return digits + std::string(static_cast<std::size_t>(n - k), '0');
    }
    if (0 < n && n <= 21) {
        return digits.substr(0, static_cast<std::size_t>(n)) + "." +
               digits.substr(static_cast<std::size_t>(n));
    }
    // 0.000001 has n = -5 and is written out with five zeros after the point; 0.0000001 has n = -6
    // and becomes "1e-7".
    if (-6 < n && n <= 0) {
        return "0." + std::string(static_cast<std::size_t>(-n), '0') + digits;
    }
    std::string e = (n - 1 >= 0 ? "e+" : "e-") + std::to_string(std::abs(n - 1));
    if (k == 1) {
        return digits + e;
    }
    return digits.substr(0, 1) + "." + digits.substr(1) + e;
}

double NumberText::parse(std::string_view text) {
    std::size_t b = 0;
    std::size_t e = text.size();
    while (b < e && isSpace(text[b])) {
        ++b;
    }
    while (e > b && isSpace(text[e - 1])) {
        --e;
    }
    std::string_view s = text.substr(b, e - b);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Empty or blank text counts as 0, not as NaN.
    if (s.empty()) {
        return 0;
    }
    // The infinities read back from the text toText gives them.
    if (s == "Infinity" || s == "+Infinity" || s == "-Infinity") {
        return s[0] == '-' ? -std::numeric_limits<double>::infinity()
                           : std::numeric_limits<double>::infinity();
    }
    // No sign is allowed before the prefix: "0x1F" gives 31, but "-0x1F" goes on to the decimal
    // check, stops at the x and gives NaN.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        double v = 0;
        for (std::size_t i = 2; i < s.size(); ++i) {
            int h = hexValue(s[i]);
            if (h < 0) {
                return nan;
            }
            v = v * 16 + h;
        }
        return v;
    }
    // Validate the decimal grammar first: strtod would also take "inf", "nan" and hex floats.
    std::size_t i = 0;
    if (s[i] == '+' || s[i] == '-') {
        ++i;
    }
    std::size_t intDigits = 0;
    while (i < s.size() && isDigit(s[i])) {
        ++i;
        ++intDigits;
    }
    std::size_t fracDigits = 0;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) {
            ++i;
            ++fracDigits;
        }
    }
    // One digit on either side of the point is enough, so "5." and ".5" pass and "." does not.
    if (intDigits + fracDigits == 0) {
        return nan;
    }
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
            ++i;
        }
        std::size_t expDigits = 0;
        while (i < s.size() && isDigit(s[i])) {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0) {
            return nan;
        }
    }
    // Anything left over spoils the whole text: "12px" is NaN, not 12.
    if (i != s.size()) {
        return nan;
    }
    // strtod needs a terminating null, which a string_view does not promise.
    std::string copy(s);
    return std::strtod(copy.c_str(), nullptr);
}

} // namespace korvex
