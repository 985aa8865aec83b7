// The console: tokens, the command table and its messages, the history in the store "VIZ",
// completion and the scrolling keys.
#include "vess/viz/VIZConsole.h"

#include <fstream>

#include <gtest/gtest.h>

#include "VIZFixture.h"
#include "platform/core/Error.h"
#include "platform/text/TextField.h"

namespace {

using namespace viztest;
using vess::viz::VIZCommandArgs;
using vess::viz::VIZCommandParams;
using vess::viz::VIZConsole;

class VIZConsoleFixture : public VIZFixture {
protected:
    // Belongs to the overlay that makeViz() returns. After VIZManager::reset() it must be fetched
    // again through open() before it is used.
    VIZConsole* console = nullptr;

    // Clears whatever the console printed while starting, so that lines() begins with the test's
    // own output.
    void open() {
        console = makeViz().console();
        ASSERT_NE(console, nullptr);
        console->clearOutput();
    }
    // Types a line into the command line and presses a key there.
    void type(const std::string& text) {
        console->commandLine()->setText(text);
        console->onCommandLineChange();
    }
    // Returns whether the console stopped the event, which is how it marks a key as used; false
    // means the key goes on to others. The codes are the usual key codes: 9 Tab, 13 Enter, 33 and
    // 34 Page Up and Page Down, 38 and 40 Up and Down. The event takes alt before shift, the
    // reverse of this method's own order.
    bool press(std::uint32_t code, bool shift = false, bool alt = false) {
        platform::KeyboardEvent e(platform::KeyboardEvent::KEY_DOWN, true, true, 0, code, 0, false, alt,
                                  shift);
        console->onCommandLineKey(e);
        return e.isPropagationStopped();
    }
    void run(const std::string& line) {
        type(line);
        press(13);
    }
    [[nodiscard]] std::string line() const { return console->commandLine()->text(); }
    // The output's lines without their time stamps.
    [[nodiscard]] std::vector<std::string> lines() const {
        std::vector<std::string> out;
        std::string text = console->output();
        std::size_t at = 0;
        // Without a further newline, find gives npos and substr simply takes the rest of the text.
        // A newline at the very end adds no empty last line, because the loop stops once at
        // reaches the size.
        while (at < text.size()) {
            const auto end = text.find('\n', at);
            std::string l = text.substr(at, end - at);
            const auto gt = l.find('>');
            // Cuts at the first '>' and drops one space after it, so a later '>' in the message
            // survives, as in "Command [nothing] response > null". A warning has ">>" after its
            // time, hence its line begins with "> WARNING". A line without any '>', such as "help:
            // takes one", is kept whole.
            out.push_back(gt == std::string::npos ? l : l.substr(gt + 1 + (l[gt + 1] == ' ' ? 1 : 0)));
            at = end == std::string::npos ? text.size() : end + 1;
        }
        return out;
    }
};

// Letters, digits, '-', '_' and '.' stay inside a token; the other characters shown here part
// tokens. A run of them yields no empty token, so a blank line or one of bare punctuation gives an
// empty list.
TEST(VIZConsoleTokens, SplitOnEverythingOutsideATokenAndDropIt) {
    struct Case {
        const char* line;
        std::vector<std::string> tokens;
    };
    for (const Case& c : {
             Case{"allocatedMemory 500", {"allocatedMemory", "500"}},
             Case{"  show \"com.a.B\", 1 ", {"show", "com.a.B", "1"}},
             Case{"foo,bar", {"foo", "bar"}},
             Case{"x-1_y.z!w", {"x-1_y.z", "w"}},
             Case{"   ", {}},
             Case{"'\"?;", {}},
         }) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(VIZConsole::tokenize(c.line), c.tokens);
    }
}

TEST(VIZConsoleTokens, AReplacementPatternPicksGroupAThenGroupB) {
    // The quoted branch captures the text between the quotes as group a, and the other branch
    // captures a bare word as group b. So "two words" arrives as one token without its quotes.
    VIZConsole::setCommandRegEx(R"re("(?<a>[^"]*)"|(?<b>\w+))re");
    EXPECT_EQ(VIZConsole::tokenize(R"(say "two words" now)"),
              (std::vector<std::string>{"say", "two words", "now"}));
    // The pattern is static and would otherwise carry over into later tests. With the default
    // back, the quotes are mere separators and the phrase falls into two tokens.
    VIZConsole::reset();
    EXPECT_EQ(VIZConsole::tokenize(R"(say "two words")"), (std::vector<std::string>{"say", "two", "words"}));
}

TEST_F(VIZConsoleFixture, RunsCommandsByNameInAnyCaseAndPrintsTheirResponses) {
    open();
    int calls = 0;
    console->registerCommand(
        "echoBack",
        [&](const VIZCommandArgs& a) -> std::optional<std::string> {
            ++calls;
            // The second argument is "word", which is no number and reads as 0; that is where the
            // "hi/0" in the expected output comes from.
            return a.text(0) + "/" + std::to_string(a.integer(1));
        },
        "echoes", VIZCommandParams{1, 2});
    // The two commands differ in how they say nothing: the CONSOLE_NO_RESPONSE text suppresses the
    // response line, while an empty optional is printed as "null".
    console->registerCommand(
        "silent",
        [](const VIZCommandArgs&) -> std::optional<std::string> {
            return std::string(ConsoleConstants::CONSOLE_NO_RESPONSE);
        },
        "says nothing");
    console->registerCommand(
        "nothing", [](const VIZCommandArgs&) { return std::optional<std::string>(); }, "answers nothing");

    // The name is found whatever its case, but the output repeats it as it was typed, not as it
    // was registered.
    run("ECHOBACK hi word");
    EXPECT_EQ(calls, 1);
    run("silent");
    run("nothing");
    EXPECT_EQ(lines(), (std::vector<std::string>{"ECHOBACK", "Command [ECHOBACK] response > hi/0", "silent",
                                                 "nothing", "Command [nothing] response > null"}));
    EXPECT_TRUE(line().empty());
}

TEST_F(VIZConsoleFixture, ReportsArgumentCountsUnknownNamesAndFailuresAndCarriesOn) {
    open();
    // VIZCommandParams{1, 1} sets the least and the greatest number of arguments to one, so both
    // none and two are turned down before the command runs.
    console->registerCommand(
        "needsOne", [](const VIZCommandArgs&) { return std::optional<std::string>("ok"); }, "takes one",
        VIZCommandParams{1, 1});
    console->registerCommand(
        "throws",
        [](const VIZCommandArgs&) -> std::optional<std::string> {
            throw platform::ArgumentError("bad thing");
        },
        "fails");

    run("needsOne");
    EXPECT_EQ(lines(), (std::vector<std::string>{"needsOne", "Command [needsOne] requires 1 arguments, got 0",
                                                 "help: takes one"}));
    EXPECT_EQ(line(), "needsOne"); // kept for correction
    console->clearOutput();
    run("needsOne a b");
    EXPECT_EQ(lines().at(1), "Command [needsOne] requires 1 arguments, got 2");

    console->clearOutput();
    // A warning line reads: time, " >> WARNING >> ", message.
    const std::string warning = std::string("> WARNING >> ") + VIZConsole::INVALID_COMMAND;
    // The output shows the first token alone, without the comma, while the history keeps the line
    // exactly as typed.
    run("nosuch, thing");
    EXPECT_EQ(lines(), (std::vector<std::string>{"nosuch", warning}));
    EXPECT_TRUE(line().empty());
    EXPECT_EQ(console->history().back(), "nosuch, thing");

    console->clearOutput();
    const auto sizeBefore = console->history().size();
    // A blank line has no tokens, so the printed name is empty and the same warning follows;
    // unlike an unknown command, it is not added to the history.
    run("   ");
    EXPECT_EQ(lines(), (std::vector<std::string>{"", warning}));
    EXPECT_EQ(console->history().size(), sizeBefore);

    console->clearOutput();
    // The error is caught inside the console. Its text spreads over further lines, so the test
    // asks for at least three and looks for the message in the whole output. Unlike a wrong
    // argument count, a failure empties the command line.
    run("throws");
    const auto out = lines();
    ASSERT_GE(out.size(), 3u);
    EXPECT_EQ(out[1], "> ERROR >> Command [throws] resulted in a Flash error > ");
    EXPECT_NE(console->output().find("bad thing"), std::string::npos);
    EXPECT_TRUE(line().empty());
    run("needsOne x");
    EXPECT_EQ(lines().back(), "Command [needsOne] response > ok");
}

TEST_F(VIZConsoleFixture, ClearConsoleEmptiesTheOutputAsItsDescriptionSays) {
    open();
    console->printConsoleMsg("old line");
    // Not even the echoed command name remains, which means the clearing comes after the echo and
    // prints no response of its own.
    run("clearconsole");
    EXPECT_TRUE(console->output().empty());
    EXPECT_TRUE(line().empty());
}

TEST_F(VIZConsoleFixture, TheHelpListsEveryCommandInItsRegisteredCase) {
    open();
    run("help");
    const std::string out = console->output();
    const std::string ruler(65, '=');
    EXPECT_NE(
        out.find("> Displaying Console help list\n\n" + ruler + "\nPress CTRL + SHIFT + (1-4) to display"),
        std::string::npos);
    EXPECT_NE(out.find("Console commands are NOT case sensitive\n\n"), std::string::npos);
    for (const char* l :
         {"[allocatedMemory] Changes the performance allocated memory by the supplied positive "
          "integer value\n",
          "[clearConsole] Clears VIZ console window\n", "[hide] hide VIZ display\n",
          "[clearLog] Clears VIZ log messages, applies only to VIZ in-game log screen\n"}) {
        EXPECT_NE(out.find(l), std::string::npos) << l;
    }
    // The last 66 characters are the ruler's 65 signs and its newline, so nothing may be printed
    // after the closing ruler.
    EXPECT_EQ(out.substr(out.size() - 66), ruler + "\n");
}

TEST_F(VIZConsoleFixture, TheHistoryKeepsFiftyLinesAndANewOverlayRestoresThem) {
    open();
    // One line more than the history holds: "line1", the oldest, is dropped and "line2" becomes
    // the front.
    for (int i = 1; i <= 51; ++i) {
        run("line" + std::to_string(i));
    }
    ASSERT_EQ(console->history().size(), 50u);
    EXPECT_EQ(console->history().front(), "line2");

    // The next run of the application: a fresh process state, the same store file.
    vess::viz::VIZManager::reset();
    // Closing the stores makes the next open() read the history back from the file rather than
    // from memory.
    platform::SettingsStore::closeAll();
    open();
    EXPECT_EQ(console->history().size(), 50u);
    EXPECT_TRUE(press(38));
    EXPECT_EQ(line(), "line51");
    press(38);
    EXPECT_EQ(line(), "line50");
    // Up went to "line51" and then "line50", so the first Down returns to "line51" and the second
    // leaves the list at an empty line.
    press(40);
    press(40); // past the newest: empty
    EXPECT_TRUE(line().empty());
    press(40);
    EXPECT_TRUE(line().empty());
}

TEST_F(VIZConsoleFixture, ACorruptStoreGivesAnEmptyHistoryAndUpGoesOn) {
    platform::SettingsStore::closeAll();
    {
        auto store = platform::SettingsStore::open(VIZConsole::STORE_NAME);
        ASSERT_TRUE(store);
        // A valid store is written first so that its file exists at the place the console will
        // read.
        store->set(VIZConsole::HISTORY_KEY, platform::amf::Value::string("x"));
        ASSERT_TRUE(store->flush().ok());
        const auto file = store->file();
        // Closed before the file is overwritten, so that no open store can write its good contents
        // over the garbage.
        platform::SettingsStore::closeAll();
        std::ofstream(file, std::ios::binary | std::ios::trunc) << "garbage";
    }
    open();
    EXPECT_TRUE(console->history().empty());
    EXPECT_FALSE(press(38)); // nothing to recall: the key goes on
}

// The matches come in alphabetical order and the fourth Tab wraps round to the first. The search
// keeps to the typed "cl" although the line already shows a full name; otherwise the second Tab
// could not move on to "clearLog". Typing starts the cycle afresh, and Shift+Tab then begins from
// the last match.
TEST_F(VIZConsoleFixture, TabCyclesTheMatchingNamesAndShiftTabGoesBack) {
    open();
    type("cl");
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(press(9));
        seen.push_back(line());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"clearConsole", "clearLog", "clearTrace", "clearConsole"}));
    type("cl");
    press(9, true);
    EXPECT_EQ(line(), "clearTrace");
    press(9, true);
    EXPECT_EQ(line(), "clearLog");
    type("zz");
    press(9);
    EXPECT_EQ(line(), "zz");
    press(9, false, true); // Alt+Tab is swallowed
    EXPECT_EQ(line(), "zz");
}

TEST_F(VIZConsoleFixture, PageKeysScrollTheOutputTwoLines) {
    open();
    // Enough rows to overflow the output area; the check on bottom below makes sure that there is
    // room to move up two lines.
    for (int i = 0; i < 40; ++i) {
        console->printConsoleMsg("row " + std::to_string(i));
    }
    auto& out = *console->outputArea();
    const int bottom = out.scrollV();
    ASSERT_GT(bottom, 3);
    EXPECT_TRUE(press(33));
    EXPECT_EQ(out.scrollV(), bottom - 2);
    EXPECT_TRUE(press(34));
    EXPECT_EQ(out.scrollV(), bottom);
}

} // namespace
