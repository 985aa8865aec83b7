// The three readings of a game-control step's flag, on the texts the definitions may hold.
#include "vess/tutorial/tutorialActions/gameControlActions/StepFlags.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace {

using vess::tutorial::datatypes::StepsVO;
using vess::tutorial::tutorialActions::gameControlActions::StepFlags;

// Checks the three flag readers against one table of texts, each put into a fresh step record
// under "flag". No text leaves the key out altogether, which keeps a missing tag apart from an
// empty one: asNumber gives nothing for the first and 0 for the second.
StepsVO stepWith(const std::optional<std::string>& text) {
    StepsVO step;
    if (text) {
        step.action_data["flag"] = *text;
    }
    return step;
}

TEST(StepFlags, EachRuleReadsTheDefinitionsTextsItsOwnWay) {
    // The readers differ most on "2abc": asInteger gives 0, leadingDigits gives 2 and asNumber
    // gives nothing. For "1.7" they give 1, 1 and 1.7.
    struct Case {
        std::optional<std::string> text;
        int integer;
        std::optional<int> digits;
        std::optional<double> number;
    } cases[] = {
        {std::nullopt, 0, std::nullopt, std::nullopt},
        {"", 0, std::nullopt, 0},
        {"abc", 0, std::nullopt, std::nullopt},
        {"1.7", 1, 1, 1.7},
        {"01", 1, 1, 1},
        {"1", 1, 1, 1},
        {"0", 0, 0, 0},
        {" 2 ", 2, 2, 2},
        {"2abc", 0, 2, std::nullopt},
        {"-1", -1, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.value_or("(no tag)"));
        const StepsVO step = stepWith(c.text);
        EXPECT_EQ(StepFlags::asInteger(step, "flag"), c.integer);
        EXPECT_EQ(StepFlags::leadingDigits(step, "flag"), c.digits);
        EXPECT_EQ(StepFlags::asNumber(step, "flag"), c.number);
    }
}

} // namespace
