/*
 * Formats numbers with separators chosen once, in the constructor, by looking the locale up in a
 * fixed table. Both format methods take the sign off, have group separate the whole digits, and
 * put the sign back.
 */
#include "korvex/NumberFormatter.h"

#include <algorithm>
#include <cmath>

#include "korvex/NumberText.h"
#include "korvex/sprintf.h"

namespace korvex {

namespace {

constexpr const char* NBSP = "\u00A0";

struct LocaleSeparators {
    const char* locale;
    const char* grouping;
    const char* decimal;
};

// The game locales' conventions.
constexpr LocaleSeparators TABLE[] = {
    {"en_us", ",", "."}, {"pt_br", ".", ","},  {"fr_fr", NBSP, ","}, {"it_it", ".", ","}, {"de_de", ".", ","},
    {"es_la", ",", "."}, {"ru_ru", NBSP, ","}, {"ja_jp", ",", "."},  {"zh_tw", ",", "."}, {"ko_kr", ",", "."},
};

} // namespace

NumberFormatter::NumberFormatter(std::string_view locale) {
    std::string key(locale);
    // "pt-BR" becomes "pt_br", the spelling of the table. The character is taken as unsigned
    // because tolower is undefined for negative values other than EOF.
    std::transform(key.begin(), key.end(), key.begin(),
                   [](unsigned char c) { return c == '-' ? '_' : static_cast<char>(std::tolower(c)); });
    for (const auto& row : TABLE) {
        if (key == row.locale) {
            known_ = true;
            grouping_ = row.grouping;
            decimal_ = row.decimal;
            return;
        }
    }
}

std::string NumberFormatter::group(std::string_view digits) const {
    std::string out;
    std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A separator goes wherever the digits still to come are a multiple of three: "1234567"
        // gets one at i = 1 and i = 4, giving "1,234,567" for en_us.
        if (i > 0 && (n - i) % 3 == 0) {
            out += grouping_;
        }
        out.push_back(digits[i]);
    }
    return out;
}

std::string NumberFormatter::formatNumber(double value, int fractionalDigits) const {
    if (!known_) {
        return {};
    }
    // From 1e21 the runtime's fixed form is the exponent form, which has no digits to group.
    if (!std::isfinite(value) || std::fabs(value) >= 1e21) {
        return NumberText::toText(value);
    }
    int digits = std::clamp(fractionalDigits, 0, SPRINTF_MAX_FIXED_PRECISION);
    std::string fixed = korvex::sprintf("%." + std::to_string(digits) + "f", value);
    bool negative = !fixed.empty() && fixed[0] == '-';
    std::string_view body = std::string_view(fixed).substr(negative ? 1 : 0);
    std::size_t point = body.find('.');
    // The sign is kept only if a nonzero digit survives rounding: -0.4 with no fractional digits
    // is printed as "-0" and comes out as "0", while -1234.5 with one digit gives "-1.234,5" for
    // de_de.
    std::string out = negative && body.find_first_not_of("0.") != std::string_view::npos ? "-" : "";
    out += group(body.substr(0, point));
    if (point != std::string_view::npos) {
        out += decimal_;
        out += body.substr(point + 1);
    }
    return out;
}

std::string NumberFormatter::formatInt(std::int64_t value) const {
    if (!known_) {
        return {};
    }
    std::string digits = std::to_string(value);
    bool negative = value < 0;
    // The sign is cut from the text, not removed by negating the value, which would overflow for
    // the smallest 64-bit integer.
    return (negative ? "-" : "") + group(std::string_view(digits).substr(negative ? 1 : 0));
}

} // namespace korvex
