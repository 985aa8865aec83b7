#include "r51core/debug/LogViewer.h"

#include <gtest/gtest.h>

#include "ConsoleFixture.h"
#include "platform/display/Keyboard.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/text/TextField.h"

using consoletest::ConsoleFixture;
using r51core::debug::Console;
using r51core::debug::LogViewer;
using r51core::debug::UIAppender;

namespace {

class LogViewerTest : public ConsoleFixture {
protected:
    LogViewer& viewer() { return *Console::instance().appender()->viewer(); }
    std::string input() { return viewer().input()->text(); }

    // A key in the input field; whether it went on to the listeners behind the viewer.
    bool key(std::uint32_t code, bool shift = false) {
        platform::KeyboardEvent e(platform::KeyboardEvent::KEY_DOWN, true, true, 0, code, 0, false, false,
                                  shift);
        viewer().onInputKeyDown(e);
        return !e.isImmediatePropagationStopped();
    }
    void enter(const std::string& line) {
        viewer().input()->setText(line);
        key(13);
    }
    void openWithHotKey() { stage->handleKey(true, UIAppender::DEFAULT_HOT_KEY); }
};

} // namespace

TEST_F(LogViewerTest, VerbosityDecidesHowALineIsLabelled) {
    struct Case {
        int verbosity;
        const char* shown;
    };
    const Case cases[] = {
        {0, "Shop - bought"},
        {1, "ERROR: Shop - bought"},
        {2, "ERROR: vess::ui::Shop - bought"},
    };
    for (const auto& c : cases) {
        viewer().clear();
        Console::setVerbosity(c.verbosity);
        viewer().addLogMessage("ERROR", "vess::ui::Shop", "bought");
        EXPECT_EQ(viewer().output()->text(), c.shown);
    }
    // Each line carries its level's colour, in bold, and its text escaped.
    viewer().clear();
    Console::setVerbosity(0);
    viewer().addLogMessage("WARNING", "x", "a<b");
    EXPECT_EQ(viewer().output()->text(), "x - a<b");
    EXPECT_NE(viewer().output()->htmlText().find("&lt;"), std::string::npos);
    EXPECT_NE(viewer().output()->htmlText().find("#BB6600"), std::string::npos);
}

TEST_F(LogViewerTest, EnteredLinesRunAndWalkTheHistory) {
    int runs = 0;
    Console::registerCommand("a", [&](const std::vector<std::string>&) { ++runs; });
    Console::registerCommand("b", [&](const std::vector<std::string>&) { ++runs; });
    key(38); // empty history: nothing
    key(40);
    EXPECT_EQ(input(), "");
    enter("a");
    enter("b");
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(input(), "");
    key(40); // right after entering: nothing
    EXPECT_EQ(input(), "");
    const std::pair<std::uint32_t, const char*> walk[] = {
        {38, "b"}, {38, "a"}, {38, "a"}, {40, "b"}, {40, ""}};
    for (const auto& [code, shown] : walk) {
        key(code);
        EXPECT_EQ(input(), shown) << "key " << code;
    }
    // The echo of each line, in the command colour.
    EXPECT_NE(viewer().output()->text().find("> - a"), std::string::npos);
}

TEST_F(LogViewerTest, AnEmptyEnterEchoesAndGoesOnOtherKeysStopAtTheViewer) {
    viewer().clear();
    EXPECT_TRUE(key(13));
    EXPECT_EQ(viewer().output()->text(), "> - ");
    EXPECT_FALSE(key(38));
    EXPECT_FALSE(key('x'));
}

TEST_F(LogViewerTest, TabCyclesThroughTheSortedCommandsBothWays) {
    key(8); // any key but Tab and Shift restarts completion on the (empty) input
    std::vector<std::string> seen;
    for (int i = 0; i < 7; ++i) {
        key(9);
        seen.push_back(input());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"clear", "fps", "help", "listDisplayObjects", "liveObjects",
                                              "verbose", "clear"}));
    key(9, true);
    EXPECT_EQ(input(), "verbose");

    viewer().input()->setText("L");
    key(76);
    key(9);
    EXPECT_EQ(input(), "listDisplayObjects");
    viewer().input()->setText("zz");
    key(90);
    key(9);
    EXPECT_EQ(input(), "zz"); // no match: Tab does nothing
}

TEST_F(LogViewerTest, PageKeysScrollByAsManyLinesAsTheOutputShows) {
    for (int i = 0; i < 200; ++i) {
        viewer().addLogMessage("INFO", "n", "line " + std::to_string(i));
    }
    auto& out = *viewer().output();
    ASSERT_GT(out.numLines(), 0);
    const int page = static_cast<int>(out.height() / out.getLineMetrics(0).height);
    ASSERT_GT(page, 1);
    const int bottom = out.scrollV();
    EXPECT_EQ(bottom, out.maxScrollV()); // each new line scrolls to the end
    key(33);
    EXPECT_EQ(out.scrollV(), bottom - page);
    key(34);
    EXPECT_EQ(out.scrollV(), bottom);
}

TEST_F(LogViewerTest, KeepsTheNewestCharactersAndWarnsOnce) {
    viewer().setMaxLength(100);
    for (int i = 0; i < 20; ++i) {
        viewer().addLogMessage("INFO", "n", "line " + std::to_string(i) + " ..........");
    }
    const std::string text = viewer().output()->text();
    EXPECT_LE(text.size(), 100u + 80u); // the cut keeps 100, later lines are whole until the next cut
    EXPECT_NE(text.find("line 19"), std::string::npos);
    EXPECT_EQ(text.find("line 0 "), std::string::npos);
    int warnings = 0;
    for (const auto& g : log->got) {
        warnings += g.find("truncateOutput") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(warnings, 1);
}

TEST_F(LogViewerTest, TheHotKeyShowsAndHidesTheViewerAndTheBackquoteInItsInputHidesIt) {
    EXPECT_EQ(UIAppender::hotKey(), 192u);
    openWithHotKey();
    ASSERT_EQ(viewer().parent(), stage.get());
    EXPECT_TRUE(viewer().active());
    EXPECT_EQ(stage->focus(), viewer().input());
    // Laid out across the stage, two thirds of its height.
    EXPECT_DOUBLE_EQ(viewer().input()->y(), 400 - 30 + 7);

    // The backquote typed in the input closes it, and the stage's hot-key listener never sees it.
    stage->handleKey(true, platform::Keyboard::BACKQUOTE);
    EXPECT_EQ(viewer().parent(), nullptr);
    EXPECT_FALSE(viewer().active());

    openWithHotKey();
    stage->setFocus(nullptr);
    openWithHotKey(); // now the stage's listener: hides it
    EXPECT_EQ(viewer().parent(), nullptr);
}
