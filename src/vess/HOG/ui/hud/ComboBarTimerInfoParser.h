#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace vess::HOG::ui::hud {

// Reads the combo bar's drain time of each multiplier from the rule "combo_bar"/"time_intervals":
// comma-separated whole seconds, the first for multiplier 2.
class ComboBarTimerInfoParser {
public:
    static constexpr std::int32_t COMBO_BAR_INITIAL_VALUE = 2;

    // Fills `intervals` (multiplier -> seconds) from the rule's text; none reads as an empty text, so
    // multiplier 2 gets 0 seconds, as the one empty entry.
    static void parse(const std::optional<std::string>& ruleText, std::map<std::int32_t, double>& intervals);
    // The same, reading the rule from the rule manager.
    static void parseRule(std::map<std::int32_t, double>& intervals);
};

} // namespace vess::HOG::ui::hud
