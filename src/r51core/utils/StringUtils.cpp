/*
 * Trims text, fills placeholders and compares dotted versions, holding no state between calls. The
 * version comparison cuts both texts at the dots with split, turns each piece into a whole number
 * with versionPart and stops at the first pair that differs. The helpers in the unnamed namespace
 * serve the public methods of this file.
 */
#include "r51core/utils/StringUtils.h"

#include <cmath>
#include <vector>

#include "korvex/NumberText.h"

namespace r51core::utils {

namespace {
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Gives at least one part: an empty text yields one empty part and "1..2" yields three, the middle
// one empty.
std::vector<std::string_view> split(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        auto pos = s.find(sep, start);
        if (pos == std::string_view::npos) {
            parts.push_back(s.substr(start));
            return parts;
        }
        parts.push_back(s.substr(start, pos - start));
        start = pos + 1;
    }
}

double versionPart(std::string_view part) {
    double v = korvex::NumberText::parse(part);
    // Text that is no number counts as 0, since a NaN would compare as different from every value,
    // itself included.
    return std::isnan(v) ? 0 : std::trunc(v);
}
} // namespace

std::string StringUtils::trim(std::string_view input) {
    std::size_t b = 0;
    std::size_t e = input.size();
    while (b < e && isBlank(input[b])) {
        ++b;
    }
    while (e > b && isBlank(input[e - 1])) {
        --e;
    }
    return std::string(input.substr(b, e - b));
}

std::string StringUtils::createsStringWithTemplateData(std::string base,
                                                       const platform::amf::Value& templateData) {
    templateData.forEachProperty([&](const std::string& name, const platform::amf::Value& value) {
        const std::string placeholder = "%" + name + "%";
        const std::string text = value.isNullish() ? std::string("null") : value.asString();
        std::size_t pos = 0;
        while ((pos = base.find(placeholder, pos)) != std::string::npos) {
            base.replace(pos, placeholder.size(), text);
            pos += text.size(); // the inserted value is not searched again by this entry
        }
    });
    return base;
}

int StringUtils::compareVersion(std::string_view versionA, std::string_view versionB) {
    auto a = split(versionA, '.');
    auto b = split(versionB, '.');
    std::size_t n = std::min(a.size(), b.size());
    // Numeric comparison puts "1.10" above "1.9", as 10 > 9, where a text comparison would not.
    for (std::size_t i = 0; i < n; ++i) {
        double pa = versionPart(a[i]);
        double pb = versionPart(b[i]);
        if (pa != pb) {
            return pa > pb ? 1 : -1;
        }
    }
    if (a.size() == b.size()) {
        return 0;
    }
    // Reached when the shared parts are equal, so "1.0" against "1" gives 1.
    return a.size() > b.size() ? 1 : -1;
}

} // namespace r51core::utils
