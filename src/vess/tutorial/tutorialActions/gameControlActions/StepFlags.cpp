/*
 * Reads step flags from the action data's text. Every reader fetches the text by tag first;
 * asInteger and asNumber then parse it whole through wholeNumber, while leadingDigits runs its own
 * scan and accepts trailing text.
 */
#include "vess/tutorial/tutorialActions/gameControlActions/StepFlags.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace vess::tutorial::tutorialActions::gameControlActions {

namespace {

// The cast matters: std::isspace is undefined for negative char values other than EOF.
bool isBlank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

std::string trimmed(const std::string& s) {
    std::size_t b = 0;
    std::size_t e = s.size();
    while (b < e && isBlank(s[b])) {
        ++b;
    }
    while (e > b && isBlank(s[e - 1])) {
        --e;
    }
    return s.substr(b, e - b);
}

// The whole text as a decimal number, none when any of it is not part of one.
std::optional<double> wholeNumber(const std::string& raw) {
    const std::string s = trimmed(raw);
    if (s.empty()) {
        return 0.0;
    }
    // Hexadecimal, infinities and exponents in words are not what the definitions hold; the plain
    // decimal form is.
    for (char c : s) {
        // Filtering first keeps out forms that strtod itself would accept, such as "0x10", "inf"
        // and "nan".
        if (!(std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '-' || c == '+' ||
              c == 'e' || c == 'E')) {
            return std::nullopt;
        }
    }
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    // The end check rejects texts that pass the filter but are not one number, such as "1-2" or
    // "-"; the finite check rejects overflow such as "1e999".
    if (end != s.c_str() + s.size() || !std::isfinite(v)) {
        return std::nullopt;
    }
    return v;
}

} // namespace

std::optional<std::string> StepFlags::text(const datatypes::StepsVO& step, const std::string& tag) {
    const auto it = step.action_data.find(tag);
    if (it == step.action_data.end()) {
        return std::nullopt;
    }
    return it->second;
}

int StepFlags::asInteger(const datatypes::StepsVO& step, const std::string& tag) {
    const auto t = text(step, tag);
    if (!t) {
        return 0;
    }
    const auto v = wholeNumber(*t);
    // Values beyond the int range give 0, not the nearest limit, which also keeps the cast below
    // defined: "3000000000" reads as 0.
    if (!v || std::fabs(*v) > std::numeric_limits<int>::max()) {
        return 0;
    }
    return static_cast<int>(std::trunc(*v));
}

std::optional<int> StepFlags::leadingDigits(const datatypes::StepsVO& step, const std::string& tag) {
    const auto t = text(step, tag);
    if (!t) {
        return std::nullopt;
    }
    const std::string& s = *t;
    std::size_t i = 0;
    while (i < s.size() && isBlank(s[i])) {
        ++i;
    }
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        negative = s[i] == '-';
        ++i;
    }
    long long value = 0;
    bool any = false;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])) != 0) {
        any = true;
        // Accumulation stops once the limit is reached, so value cannot overflow however long the
        // text is. "99999999999" stops at 9999999999, its last digit is skipped, and the clamp
        // below gives 2147483647.
        if (value < std::numeric_limits<int>::max()) {
            value = value * 10 + (s[i] - '0');
        }
        ++i;
    }
    // A lone sign or a text such as "abc" ends here, while "12abc" gives 12.
    if (!any) {
        return std::nullopt;
    }
    if (value > std::numeric_limits<int>::max()) {
        value = std::numeric_limits<int>::max();
    }
    return static_cast<int>(negative ? -value : value);
}

std::optional<double> StepFlags::asNumber(const datatypes::StepsVO& step, const std::string& tag) {
    const auto t = text(step, tag);
    if (!t) {
        return std::nullopt;
    }
    return wholeNumber(*t);
}

} // namespace vess::tutorial::tutorialActions::gameControlActions
