// The headless dialogs: answered by script one kind at a time, oldest first, or on their own on the
// loop's next pass, never inside the call that showed them and never after the facility is gone.
#include "platform/core/ScriptedDialogFacility.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/NativeDialogFacility.h"
#include "support/VirtualTime.h"

namespace {

using platform::ScriptedDialogFacility;
using Names = std::vector<std::string>;

TEST(ScriptedDialogFacility, EachKindIsAnsweredOldestFirstAndAnAnswerWithNoneOpenReportsFalse) {
    ScriptedDialogFacility dialogs;
    Names answers;
    // Three dialogs are open at once, with the list between the alerts, so an answer has to find
    // its dialog by kind as well as by age.
    dialogs.showAlert(std::string("a"), std::nullopt, {"OK", "No"}, false,
                      [&](const std::string& i) { answers.push_back("a" + i); });
    dialogs.showSingleChoice("list", "", {"Submit"}, {"0", "1"}, [&](std::optional<int> item) {
        answers.push_back("list" + (item ? std::to_string(*item) : std::string("-")));
    });
    dialogs.showAlert(std::string("b"), std::nullopt, {"OK"}, true,
                      [&](const std::string& i) { answers.push_back("b" + i); });
    EXPECT_EQ(dialogs.open(), 3U);
    // The press goes to alert a, the oldest alert, and its callback gets the button's index as
    // text: "1" is recorded as "a1".
    EXPECT_TRUE(dialogs.pressButton("1"));
    // An empty choice still answers the list; its callback gets no item and records "list-".
    EXPECT_TRUE(dialogs.chooseItem(std::nullopt));
    EXPECT_TRUE(dialogs.pressButton("0"));
    // Both alerts are answered by now and no text input was shown, so neither call finds a dialog
    // to answer.
    EXPECT_FALSE(dialogs.pressButton("0"));
    EXPECT_FALSE(dialogs.confirmText({}));
    EXPECT_EQ(answers, (Names{"a1", "list-", "b0"}));
    // Unlike open(), shown() still counts dialogs that were answered.
    EXPECT_EQ(dialogs.shown().size(), 3U);
}

TEST(ScriptedDialogFacility, AutoAnswerPressesTheFirstButtonAndCancelsTheRestOnTheNextPassOnly) {
    // Declared outside the block below so that the loop can still run after the facility is gone.
    testsupport::VirtualTime time;
    Names answers;
    {
        auto dialogs = std::make_shared<ScriptedDialogFacility>(true);
        dialogs->showAlert(std::nullopt, std::string("leave?"), {"Yes", "No"}, false,
                           [&](const std::string& i) { answers.push_back("alert" + i); });
        dialogs->showTextInput(
            "name", {"OK"}, true, {{"name", true, "id"}}, [&](const auto&) { answers.emplace_back("typed"); },
            [&] { answers.emplace_back("cancelled"); });
        EXPECT_TRUE(answers.empty()) << "not inside the call that showed it";
        time.advance(1);
        // The alert reports index 0, its first button, while the text input takes its cancel
        // callback and not the one for typed text.
        EXPECT_EQ(answers, (Names{"alert0", "cancelled"}));

        dialogs->showAlert(std::nullopt, std::string("late"), {"Yes"}, false,
                           [&](const std::string&) { answers.emplace_back("late"); });
    }
    time.advance(1);
    EXPECT_EQ(answers.size(), 2U) << "a facility gone before its answer answers nothing";
}

TEST(NativeDialogFacility, WithNoneInstalledTheDefaultAnswersOnItsOwn) {
    testsupport::VirtualTime time;
    // installed() must still return a usable reference after a null install, since the call below
    // uses it unchecked.
    platform::NativeDialogFacility::install(nullptr);
    std::string answer;
    platform::NativeDialogFacility::installed().showAlert(std::nullopt, std::string("m"), {"OK"}, false,
                                                         [&](const std::string& i) { answer = i; });
    time.advance(1);
    EXPECT_EQ(answer, "0");
}

} // namespace
