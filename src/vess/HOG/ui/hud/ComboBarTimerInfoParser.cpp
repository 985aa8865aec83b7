/*
 * Turns the comma-separated combo bar rule into whole seconds per multiplier, numbering entries
 * upward from COMBO_BAR_INITIAL_VALUE.
 */
#include "vess/HOG/ui/hud/ComboBarTimerInfoParser.h"

#include <cmath>
#include <cstdlib>

#include "vess/managers/RuleManager.h"

namespace vess::HOG::ui::hud {

namespace {
// The entry as a number with its fraction cut; 0 when it does not read as one.
double wholeSeconds(const std::string& part) {
    const char* begin = part.c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    // Rejects text with no leading number, and also "inf" and "nan", which strtod accepts.
    if (end == begin || !std::isfinite(value)) {
        return 0;
    }
    while (*end == ' ' || *end == '\t') {
        ++end;
    }
    return *end == '\0' ? std::trunc(value) : 0;
}
} // namespace

void ComboBarTimerInfoParser::parse(const std::optional<std::string>& ruleText,
                                    std::map<std::int32_t, double>& intervals) {
    // A missing rule reads as empty text, which still stores one interval of 0.
    const std::string text = ruleText.value_or("");
    std::int32_t multiplier = COMBO_BAR_INITIAL_VALUE;
    std::size_t start = 0;
    while (true) {
        const auto comma = text.find(',', start);
        // Bad entries keep their place: "6,x,4.9" stores 6, 0, 4 under consecutive keys. After the
        // last comma the count is huge, and substr clamps it.
        intervals[multiplier++] = wholeSeconds(text.substr(start, comma - start));
        if (comma == std::string::npos) {
            break;
        }
        start = comma + 1;
    }
}

void ComboBarTimerInfoParser::parseRule(std::map<std::int32_t, double>& intervals) {
    parse(vess::managers::RuleManager::instance().getRule("combo_bar", "time_intervals"), intervals);
}

} // namespace vess::HOG::ui::hud
