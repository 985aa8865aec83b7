/*
 * Scoring rules for hub buildings, free of stored state. For the house, hubScore finds each played
 * scene's rule group with masteryGroupOf and sums sceneMasteryLevel; eligibleHubLevel then turns
 * any building's score into the level that upgradeSpecialStructure compares with the current one.
 */
#include "HubScores.h"

#include <algorithm>
#include <sstream>

namespace gameserver {

namespace {

double numberOf(const std::string& text) {
    try {
        return std::stod(text);
    } catch (...) {
        return 0;
    }
}

} // namespace

int eligibleHubLevel(const std::string& thresholdRange, double score) {
    std::vector<double> bounds;
    std::stringstream ranges(thresholdRange);
    std::string range;
    while (std::getline(ranges, range, ',')) {
        const auto dash = range.find('-');
        bounds.push_back(numberOf(range.substr(0, dash)));
        bounds.push_back(dash == std::string::npos ? 0 : numberOf(range.substr(dash + 1)));
    }
    if (bounds.empty() || score <= bounds[0])
        return 1;
    int reached = 1;
    for (std::size_t k = 0; k + 1 < bounds.size(); k += 2) {
        const int level = static_cast<int>(k / 2 + 1);
        // With "1-5,5-10", 4 gives level 1 and 5 gives level 2; 4.5 fits neither range and falls
        // back to reached, level 1, as 12 does to level 2.
        if (bounds[k] <= score && score <= bounds[k + 1] - 1)
            return level;
        if (bounds[k] <= score)
            reached = level;
    }
    return reached;
}

double sceneMasteryLevel(std::vector<double> steps, double totalScore, double cap) {
    std::sort(steps.begin(), steps.end());
    std::size_t i = 0;
    while (i < steps.size() && steps[i] < totalScore)
        ++i;
    const double upper = i < steps.size() ? steps[i] : (steps.empty() ? 0.0 : steps.back());
    const double lower = i > 0 ? steps[i - 1] : 0.0;
    double level = 0;
    // Past the last step both bounds are that step, so a higher score takes the cap and the
    // division below never sees zero.
    if (upper == lower) {
        const double over = totalScore - lower;
        level = over > 0 ? cap : (over < 0 ? 0.0 : static_cast<double>(i));
    } else {
        // Steps 100 and 300 with a score of 200 give 1 + 100 / 200 = 1.5.
        level = static_cast<double>(i) + (totalScore - lower) / (upper - lower);
    }
    return std::clamp(level, 0.0, cap);
}

std::string masteryGroupOf(const std::string& kind, const std::string& location) {
    // Order matters: this location wins over any kind.
    if (location == "davave_social")
        return "mastery_social";
    if (kind == "lsd_combo_trigger" || kind == "lsd_keyword" || kind == "lsd_timed")
        return "mastery_lsd";
    if (location == "davave_theater")
        return "mastery_t3";
    return "mastery";
}

} // namespace gameserver
