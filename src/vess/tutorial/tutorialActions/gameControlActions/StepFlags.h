#pragma once

#include <optional>
#include <string>

#include "vess/tutorial/datatypes/StepsVO.h"

namespace vess::tutorial::tutorialActions::gameControlActions {

// The three ways the game-control steps read a flag of their action data, which differ on the
// texts the data may hold ("", "abc", "1.7", "01", or no such tag at all), each named for the
// actions that use it.
class StepFlags {
public:
    // The number with its fraction dropped; missing, empty or not a number: 0 ("1.7" is 1).
    [[nodiscard]] static int asInteger(const datatypes::StepsVO& step, const std::string& tag);
    // The leading digits after optional blanks and sign ("1.7" and "01" are 1); missing or no
    // digits: no number, which equals neither 0 nor 1.
    [[nodiscard]] static std::optional<int> leadingDigits(const datatypes::StepsVO& step,
                                                          const std::string& tag);
    // The whole text as a number, for a comparison: empty (or blank) is 0, missing or not a number
    // is no number ("1.7" is 1.7, "01" is 1).
    [[nodiscard]] static std::optional<double> asNumber(const datatypes::StepsVO& step,
                                                        const std::string& tag);
    // The action data's text of the tag, none when the step has no such tag.
    [[nodiscard]] static std::optional<std::string> text(const datatypes::StepsVO& step,
                                                         const std::string& tag);
};

} // namespace vess::tutorial::tutorialActions::gameControlActions
