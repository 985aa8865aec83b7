#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korvex {

// The runtime's locale-aware number formatter for the ten game locales, from a built-in table of
// grouping and decimal separators (the machine's own locale data is not used: it may have none but
// "C"). Locales are read as language and country joined by "_" or "-", in any case ("pt_BR",
// "es-la"). An unknown locale has empty separators and formats to an empty text, so that the
// caller's own fallback applies.
class NumberFormatter {
public:
    explicit NumberFormatter(std::string_view locale);

    [[nodiscard]] bool known() const { return known_; }
    [[nodiscard]] const std::string& groupingSeparator() const { return grouping_; }
    [[nodiscard]] const std::string& decimalSeparator() const { return decimal_; }

    // The value with `fractionalDigits` (0..20) digits after the decimal separator, rounded as %f
    // rounds, the whole part grouped in threes; a minus sign before the digits. NaN, the
    // infinities and magnitudes from 1e21 up come out in their general text forms ("1e+21").
    [[nodiscard]] std::string formatNumber(double value, int fractionalDigits = 0) const;
    [[nodiscard]] std::string formatInt(std::int64_t value) const;

private:
    [[nodiscard]] std::string group(std::string_view digits) const;

    bool known_ = false;
    std::string grouping_;
    std::string decimal_;
};

} // namespace korvex
