/*
 * Turns the setting string of a special scene into a table of named parameters and answers
 * questions from it. The constructor picks the readers by the scene's kind and fills the table;
 * numberParameter and timeLimits look entries up and convert the stored text to numbers only when
 * asked. An entry holds either a text or a list, so both check which one they got before using it.
 * lsdTimerFactor does not touch the table: it gets its factor from the player's mastery and a
 * rule, in the form timeLimits takes.
 */
#include "vess/managers/hog/LSDSceneHelper.h"

#include <cmath>

#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "vess/datatypes/hog/SceneTypeEnum.h"
#include "vess/datatypes/rule/RuleGroupEnum.h"
#include "vess/datatypes/rule/RuleKeyEnum.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/hog/HogMasteryManager.h"
#include "vess/util/common/NotationNumber.h"

namespace vess::managers::hog {

namespace {

using datatypes::hog::SceneTypeEnum;
using vess::util::common::NotationNumber;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isAlnum(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isWord(char c) {
    return isAlnum(c) || c == '_';
}

} // namespace

// The readers get the member lsd_info, since info has been moved from by then. A kind other than
// these three leaves the table empty.
LSDSceneHelper::LSDSceneHelper(std::string info, std::string_view sceneType) : lsd_info(std::move(info)) {
    if (sceneType == SceneTypeEnum::LSD_KEYWORD || sceneType == SceneTypeEnum::LSD_COMBO_TRIGGER) {
        parseNumberSettings(lsd_info, lsd_parameters);
    } else if (sceneType == SceneTypeEnum::LSD_TIMED) {
        // The list goes first because both readers write to one table and the later one wins:
        // "times:[30,20]" stays a list, as no digit follows its colon, while "times:30" first
        // becomes an empty list and then the text "30".
        parseTimeList(lsd_info, lsd_parameters);
        parseNumberSettings(lsd_info, lsd_parameters);
    }
}

// Every `word:digits` wherever it stands; a later one of a key replaces the earlier. A word run
// that does not end in ":" and a digit holds no setting at any of its positions, so the scan moves
// on by whole runs.
void LSDSceneHelper::parseNumberSettings(std::string_view info, Parameters& into) {
    std::size_t i = 0;
    while (i < info.size()) {
        if (!isWord(info[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < info.size() && isWord(info[end])) {
            ++end;
        }
        // The digit must follow the colon at once, so "a: 5" and "a:-5" are skipped; the bound on
        // end + 1 keeps a string ending in a colon from being read past its end.
        if (end + 1 < info.size() && info[end] == ':' && isDigit(info[end + 1])) {
            std::size_t digitsEnd = end + 1;
            while (digitsEnd < info.size() && isDigit(info[digitsEnd])) {
                ++digitsEnd;
            }
            into.insert_or_assign(std::string(info.substr(i, end - i)),
                                  std::string(info.substr(end + 1, digitsEnd - end - 1)));
            i = digitsEnd;
        } else {
            i = end;
        }
    }
}

// The key is the first run of letters and digits (no underscore) standing before ":" or "[", so the
// list must be written first; the items are the comma-separated texts between the first "[" and the
// first "]", kept as written.
void LSDSceneHelper::parseTimeList(std::string_view info, Parameters& into) {
    std::optional<std::string> key;
    for (std::size_t i = 0; i < info.size();) {
        if (!isAlnum(info[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < info.size() && isAlnum(info[end])) {
            ++end;
        }
        // An underscore ends the run here, so "my_times:[30]" gives the key "times".
        if (end < info.size() && (info[end] == ':' || info[end] == '[')) {
            key = std::string(info.substr(i, end - i));
            break;
        }
        i = end;
    }
    if (!key) {
        return;
    }
    std::vector<std::string> items;
    const auto open = info.find('[');
    const auto close = info.find(']');
    // False for "[]" and for a "]" that stands before the "["; the key is then still stored, with
    // an empty list.
    if (open != std::string_view::npos && close != std::string_view::npos && close > open + 1) {
        const auto content = info.substr(open + 1, close - open - 1);
        std::size_t start = 0;
        while (true) {
            const auto comma = content.find(',', start);
            items.emplace_back(
                content.substr(start, comma == std::string_view::npos ? comma : comma - start));
            if (comma == std::string_view::npos) {
                break;
            }
            start = comma + 1;
        }
    }
    into.insert_or_assign(*key, std::move(items));
}

std::optional<std::int32_t> LSDSceneHelper::numberParameter(std::string_view key) const {
    const auto it = lsd_parameters.find(key);
    if (it == lsd_parameters.end()) {
        return std::nullopt;
    }
    const auto* digits = std::get_if<std::string>(&it->second);
    if (!digits) {
        return std::nullopt;
    }
    return NotationNumber::toInt(NotationNumber::read(*digits));
}

std::vector<std::int32_t> LSDSceneHelper::timeLimits(double factor) const {
    std::vector<std::int32_t> limits;
    const auto it = lsd_parameters.find("times");
    if (it == lsd_parameters.end()) {
        return limits;
    }
    const auto* items = std::get_if<std::vector<std::string>>(&it->second);
    if (!items) {
        return limits;
    }
    for (const auto& item : *items) {
        // Scaled before the cut: "30" at a factor of 0.75 is 22.5 and becomes 22. Every item
        // yields a limit, so positions match the written list.
        const std::int32_t limit = NotationNumber::toInt(NotationNumber::read(item) * factor);
        limits.push_back(limit < 1 ? 1 : limit);
    }
    return limits;
}

// The key runs one ahead of the level: 2.7 is floored to 2 and takes LEVEL_3_FACTOR. Levels 4 and
// 5 share the last key, and any other value, such as 0.5 or NaN, falls to LEVEL_1_FACTOR.
std::string_view LSDSceneHelper::timerFactorKey(double masteryLevel) {
    using K = datatypes::rule::RuleKeyEnum;
    const double whole = std::floor(masteryLevel);
    if (whole == 1) {
        return K::LEVEL_2_FACTOR;
    }
    if (whole == 2) {
        return K::LEVEL_3_FACTOR;
    }
    if (whole == 3) {
        return K::LEVEL_4_FACTOR;
    }
    if (whole == 4 || whole == 5) {
        return K::LEVEL_5_FACTOR;
    }
    return K::LEVEL_1_FACTOR;
}

double LSDSceneHelper::lsdTimerFactor(const backend::VO::SceneVO& sceneVO) {
    const double level =
        HogMasteryManager::instance().getSceneMasteryLevel(backend::VO::textOf(sceneVO.name));
    const auto rule =
        RuleManager::instance().getRule(datatypes::rule::RuleGroupEnum::LSD_TIME, timerFactorKey(level));
    // A missing rule becomes NaN so that the one check below catches it together with text that
    // reads as no finite number.
    const double factor = rule ? NotationNumber::read(*rule) : std::nan("");
    if (!std::isfinite(factor)) {
        // Read as a number, a missing rule would turn every limit into 0 s.
        r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_WARNING, "LSDSceneHelper",
                                   "the rule lsd_time/" + std::string(timerFactorKey(level)) +
                                       (rule ? " is not a number" : " is missing") +
                                       ": the limits keep their written length",
                                   "lsdTimerFactor");
        return 1.0;
    }
    return factor;
}

} // namespace vess::managers::hog
