#pragma once

#include <string>
#include <string_view>

namespace korvex {

// The runtime's number <-> text rules, which the formatter and the framework's text helpers share.
class NumberText {
public:
    // The general text form: the shortest decimal text that reads back as the same value; whole
    // numbers below 1e21 without a point, the exponent form from 1e21 up and below 1e-6 ("1e+21",
    // "1e-7"); "NaN", "Infinity", "-Infinity".
    [[nodiscard]] static std::string toText(double value);

    // A text read as a number: white space around it is ignored; a decimal number (optional sign,
    // fraction, exponent) or a hexadecimal one after "0x" reads as that number, "Infinity" (with an
    // optional sign) as the infinity; an empty or blank text reads as 0; anything else is NaN.
    [[nodiscard]] static double parse(std::string_view text);
};

} // namespace korvex
