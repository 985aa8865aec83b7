/*
 * Runs console commands as typed lines and checks what they log and what they change. A line goes
 * through Console::processLine, which finds the command by name and calls it, and its output comes
 * back through the fixture's recorded entries. Tests clear the record between steps, since the
 * entries otherwise add up. Commands and counts belong to the process, so the object counts are
 * compared as differences from a first reading.
 */
#include "r51core/debug/Console.h"

#include <cstdio>

#include <gtest/gtest.h>

#include "ConsoleFixture.h"
#include "platform/display/Sprite.h"
#include "platform/gpu/Sprite.h"
#include "r51core/debug/Stats.h"

using consoletest::ConsoleFixture;
using r51core::debug::Console;
using Lines = std::vector<std::string>;

namespace {

// Printed by every help call, even when the prefix matches no command.
const Lines HELP_HEADER = {"Keyboard shortcuts: ", "[SHIFT]-TAB - Cycle through autocompleted commands.",
                           "PGUP/PGDN   - Page log view up/down a page.", "", "Commands:"};

// A class of its own, so that its lines in the breakdown are only the ones a test makes.
class Probe : public platform::Sprite {};

Lines helpWith(const Lines& commands) {
    Lines out = HELP_HEADER;
    out.insert(out.end(), commands.begin(), commands.end());
    return out;
}

} // namespace

using ConsoleTest = ConsoleFixture;

TEST_F(ConsoleTest, CommandNamesAreCaseBlindAndAnUnknownOneIsAWarning) {
    Console::processLine("HELP f");
    EXPECT_EQ(messages(), helpWith({"   fps - Toggle an FPS/Memory usage indicator."}));
    log->got.clear();
    Console::processLine("Frobnicate now");
    // The warning repeats the name as it was typed, not in the folded case used for the lookup.
    EXPECT_EQ(log->got,
              (Lines{"WARNING|r51core::debug::Console|processLine - No such command 'Frobnicate'!"}));
}

TEST_F(ConsoleTest, HelpFiltersByACaseSensitivePrefix) {
    // "help F" lists nothing although "FPS" would run fps: the lookup ignores case, the filter
    // does not.
    Console::processLine("help F");
    EXPECT_EQ(messages(), HELP_HEADER);
    log->got.clear();
    Console::processLine("help");
    EXPECT_EQ(
        messages(),
        helpWith(
            {"   clear - Clears the console history.", "   fps - Toggle an FPS/Memory usage indicator.",
             "   help - [prefix] - List known commands, optionally filtering by prefix.",
             "   listDisplayObjects - Outputs the display list.",
             "   liveObjects - [byClass] - Counts the live display objects, textures and event listeners, "
             "optionally by class.",
             "   verbose - Set verbosity level of console output."}));
}

TEST_F(ConsoleTest, ReplacingACommandWarnsAndListsItOnceWithTheNewDescription) {
    int cleared = 0;
    // "Clear" and "clear" are the same command to the registry, so this replaces the built-in one.
    // The list then shows the new spelling, which is why the filter below is a capital C.
    Console::registerCommand(
        "Clear", [&](const Lines&) { ++cleared; }, "Wipes.");
    EXPECT_EQ(messages("WARNING"), (Lines{"registerCommand - Replacing existing command 'Clear'."}));
    log->got.clear();
    Console::processLine("help C");
    EXPECT_EQ(messages(), helpWith({"   Clear - Wipes."}));
    Console::processLine("clear");
    EXPECT_EQ(cleared, 1);
}

TEST_F(ConsoleTest, BadRegistrationsAreLoggedAndStillRegistered) {
    Console::registerCommand("two words", [](const Lines&) {});
    Console::registerCommand("nocallback", nullptr);
    Console::registerCommand("", [](const Lines&) {});
    EXPECT_EQ(messages("ERROR"),
              (Lines{"registerCommand - Command 'two words' has a space in it, it will not work.",
                     "registerCommand - Command 'nocallback' has no callback!",
                     "registerCommand - Command has no name!"}));
    // Cleared so that the count at the end sees just the error from running the command.
    log->got.clear();
    Console::processLine("help n");
    // Without a description the line still ends in the dash and a space.
    EXPECT_EQ(messages(), helpWith({"   nocallback - "}));
    // Running one without a callback is reported, never a crash.
    Console::processLine("nocallback");
    EXPECT_EQ(messages("ERROR").size(), 1u);
}

TEST_F(ConsoleTest, FpsSetsTheRateOrTogglesThePanel) {
    Console::processLine("fps 30");
    EXPECT_EQ(stage->frameRate(), 30);
    EXPECT_EQ(messages(), (Lines{"Setting FPS to 30"}));
    log->got.clear();

    Console::processLine("fps");
    ASSERT_TRUE(Console::instance().stats());
    EXPECT_EQ(Console::instance().stats()->parent(), stage.get());
    Console::processLine("fps -1"); // -1 is fps alone
    EXPECT_FALSE(Console::instance().stats());
    // Switching the panel off also takes it off the stage, and it logs nothing: just the enabling
    // shows among the messages.
    EXPECT_EQ(stage->numChildren(), 0);
    EXPECT_EQ(messages(), (Lines{"Enabled FPS display."}));
}

TEST_F(ConsoleTest, ListDisplayObjectsWalksTheTreeDepthFirst) {
    auto a = std::make_shared<platform::Sprite>();
    a->setName("a");
    a->setX(10);
    a->setY(2.5);
    auto b = std::make_shared<platform::Sprite>();
    b->setName("b");
    b->setVisible(false);
    a->addChild(b);
    auto c = std::make_shared<platform::Sprite>();
    c->setName("c");
    stage->addChild(a);
    stage->addChild(c);
    stage->setName("root");
    Console::processLine("listDisplayObjects");
    // Each level is indented by two spaces, and b comes right after its parent a, before a's
    // sibling c. The total of 4 includes the stage itself.
    EXPECT_EQ(messages(),
              (Lines{"root (0,0) visible=true", "  a (10,2.5) visible=true", "    b (0,0) visible=false",
                     "  c (0,0) visible=true", " 4 total display objects."}));
}

// The live counts go up with what is made and back down when it goes, whichever tree it is in.
TEST_F(ConsoleTest, LiveObjectsCountsWhatIsAliveNow) {
    struct Counts {
        long display, gpu, textures, listeners;
    };
    auto read = [this] {
        log->got.clear();
        Console::processLine("LIVEOBJECTS");
        const auto lines = messages();
        // The counts start at -1, which no real count can be, so a line that fails to parse is not
        // mistaken for zero objects.
        Counts c{-1, -1, -1, -1};
        EXPECT_EQ(lines.size(), 1u);
        if (!lines.empty()) {
            EXPECT_EQ(std::sscanf(lines[0].c_str(),
                                  "liveObjects: displayObjects %ld, gpuDisplayObjects %ld, textures %ld, "
                                  "listeners %ld",
                                  &c.display, &c.gpu, &c.textures, &c.listeners),
                      4)
                << lines[0];
        }
        return c;
    };
    // The stage and anything else alive are already counted, so the checks below compare with this
    // reading.
    const Counts before = read();
    {
        auto a = std::make_shared<platform::Sprite>();
        auto b = std::make_shared<platform::Sprite>();
        a->addChild(b);
        auto g = std::make_shared<platform::gpu::Sprite>();
        platform::ScopedListener one = a->addEventListener("x", [](platform::Event&) {});
        platform::ScopedListener two = g->addEventListener("y", [](platform::Event&) {});
        // a and b are display objects and g counts apart as a GPU one: 2 and 1 more than before.
        // The listeners of both trees share one count, so it rises by 2.
        const Counts during = read();
        EXPECT_EQ(during.display - before.display, 2);
        EXPECT_EQ(during.gpu - before.gpu, 1);
        EXPECT_EQ(during.listeners - before.listeners, 2);
        EXPECT_EQ(during.textures, before.textures);
        one.reset();
        EXPECT_EQ(read().listeners - before.listeners, 1);
    }
    const Counts after = read();
    EXPECT_EQ(after.display, before.display);
    EXPECT_EQ(after.gpu, before.gpu);
    EXPECT_EQ(after.listeners, before.listeners);
}

// The breakdown names each object by its own class and each listener by the class it sits on and
// its type, so a reading taken before and one after show what is left over.
TEST_F(ConsoleTest, LiveObjectsByClassNamesWhatIsAliveByClassAndListenerType) {
    // Keeps just the lines about Probe, as the breakdown also names the fixture's own objects.
    auto probeLines = [this] {
        log->got.clear();
        Console::processLine("liveObjects byClass");
        Lines out;
        for (const auto& line : messages()) {
            if (line.find("Probe") != std::string::npos) {
                out.push_back(line);
            }
        }
        return out;
    };
    const std::string probe = "(anonymous namespace)::Probe";
    EXPECT_EQ(probeLines(), Lines{});
    {
        auto a = std::make_shared<Probe>();
        auto b = std::make_shared<Probe>();
        a->addChild(b);
        platform::ScopedListener one = a->addEventListener("x", [](platform::Event&) {});
        // Added with the extra true argument, this listener still counts under the same class and
        // type as the plain one on a, which makes "x 2".
        platform::ScopedListener two = b->addEventListener(
            "x", [](platform::Event&) {}, true);
        platform::ScopedListener three = b->addEventListener("y", [](platform::Event&) {});
        EXPECT_EQ(probeLines(), (Lines{"  displayObjects " + probe + " 2", "  listeners " + probe + " x 2",
                                       "  listeners " + probe + " y 1"}));
        // A type whose last listener is gone loses its line instead of showing 0.
        three.reset();
        EXPECT_EQ(probeLines(), (Lines{"  displayObjects " + probe + " 2", "  listeners " + probe + " x 2"}));
    }
    EXPECT_EQ(probeLines(), Lines{});
}

TEST_F(ConsoleTest, VerboseSetsTheLevelAndAFailingCommandIsReported) {
    Console::processLine("verbose 2");
    EXPECT_EQ(Console::verbosity(), 2);
    EXPECT_EQ(messages(), (Lines{"Verbosity set to 2"}));
    // processLine catches what a command throws and logs its text, so the exception does not reach
    // the caller.
    Console::registerCommand("boom", [](const Lines&) { throw std::runtime_error("bad"); });
    Console::processLine("boom");
    EXPECT_EQ(messages("ERROR"), (Lines{"processLine - Command 'boom' failed: bad"}));
}
