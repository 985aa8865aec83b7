/*
 * Checks the shared state and overridable steps of Game, and the logger and one-time start behind
 * R51. Much of what it exercises is static, so the order of calls inside a test matters:
 * parameters are set before they are read, and a step is guarded before a newer start begins. The
 * fixture replaces the debug output with a list of lines, which lets a test compare the exact text
 * written or see that nothing was written. Errors are compared by message, so rewording one breaks
 * a test.
 */
#include "r51core/Game.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/R51Logger.h"

using platform::amf::Value;
using r51core::Game;
using r51core::R51;

namespace {

// Keeps the argument lists unjoined, which shows that a console receives separate strings while
// the debug output receives one joined line.
struct RecordingConsole : r51core::debug::IConsole {
    void Trace(const std::vector<std::string>& args) override { calls.push_back(args); }
    std::vector<std::vector<std::string>> calls;
};

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink captures this, so TearDown has to put the previous sink back; otherwise later
        // output would reach a destroyed vector.
        previous = platform::DebugOutput::setSink([this](std::string_view l) { lines.emplace_back(l); });
    }
    void TearDown() override { platform::DebugOutput::setSink(previous); }
    platform::DebugOutput::Sink previous;
    std::vector<std::string> lines;
};

} // namespace

TEST_F(GameTest, FlashVarsThrowUntilSetAndStayReadable) {
    try {
        (void)Game::getFlashVars();
        FAIL() << "expected an error";
    } catch (const platform::Error& e) {
        EXPECT_STREQ(e.what(), "flashVars not inited, ");
    }
    Value first = Value::object();
    first.set("socialNetwork", "iOS");
    Game::setFlashVars(first);
    EXPECT_TRUE(Game::flashVarsInited());
    EXPECT_EQ(Game::getFlashVars().get("socialNetwork").asString(), "iOS");
    // The framework's own object is a different one.
    EXPECT_TRUE(R51::flashVars().isUndefined());
    Value next = Value::object();
    next.set("socialNetwork", "and");
    // Unlike R51::init, setting a second time is allowed, and readers then get the new value.
    Game::setFlashVars(next);
    EXPECT_EQ(Game::getFlashVars().get("socialNetwork").asString(), "and");
}

TEST_F(GameTest, TraceGoesToTheConsoleOrTheDebugOutput) {
    Game::Trace("loaded", 3, 1.5, true, nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"loaded 3 1.5 true null"}));
    auto console = std::make_shared<RecordingConsole>();
    Game::setConsole(console);
    Game::Trace("a", 2);
    // Still the one line from before: with a console set, Trace no longer writes to the debug
    // output.
    EXPECT_EQ(lines.size(), 1u);
    ASSERT_EQ(console->calls.size(), 1u);
    EXPECT_EQ(console->calls[0], (std::vector<std::string>{"a", "2"}));
}

TEST_F(GameTest, FrameworkLogWritesOneUnfilteredLinePerCall) {
    // The line is built as level number, reporter, message and method; a method that is left out
    // is printed as null.
    R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_PRINT, "UserLoadProfileEnum:printState",
                      "The user's current state is NEW");
    R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_ERROR,
                      r51core::R51Logger::objectText(RecordingConsole()), "We got wrong result",
                      "onBatchServiceReply");
    R51::logger().setLoggingEnabled(false); // changes nothing
    R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_DEBUG, "r", "m");
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "0 UserLoadProfileEnum:printState The user's current state is NEW null",
                         "3 [object RecordingConsole] We got wrong result onBatchServiceReply",
                         "1 r m null",
                     }));
}

namespace {

// The template with no hook filled in, to see what the base does with each.
class BareGame : public Game {
public:
    using Game::assertFlashVars;
    using Game::initPopupManager;
    using Game::preInitialize;
    using Game::pushProfiles;
    using Game::setInitMode;
};

} // namespace

TEST_F(GameTest, HooksLeftToTheSubclassThrowTheirMessages) {
    BareGame game;
    // Construction alone registers the object as the instance; no further call is needed.
    EXPECT_EQ(Game::instance(), &game);
    // The calls are stored as functions so that each one runs inside its own try: a hook that
    // returns quietly is reported and the loop still tests the rest.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { game.preInitialize(); }, "only call from override - "},
        {[&] { game.pushProfiles(); }, "only call from override"},
        {[&] { game.setInitMode(); }, "Must be overridden in child class"},
        {[&] { game.initPopupManager(); },
         "initPopupManager must be overridden to initialize with specific layer"},
        {[&] { (void)game.isloadStartedForAssets(); }, "Must be overridden in child class"},
        {[&] { (void)game.getPercentAssetsDownloaded(); }, "Must be overridden in child class"},
    };
    for (const auto& [call, message] : cases) {
        try {
            call();
            ADD_FAILURE() << "no error for " << message;
        } catch (const platform::Error& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
    // Unlike the hooks above, this one has a working default in the base: 55 comes back as 75.
    EXPECT_EQ(game.checkResourcePartPercent(55), 75);
}

TEST_F(GameTest, TheLaunchParameterCheckNamesTheFirstMissingOneAndLogsOnlyWhenAllAreThere) {
    BareGame game;
    auto vars = Value::object();
    vars.set("socialNetwork", "iOS");
    vars.set("userLoadProfile", "advanced");
    // Present but empty counts as missing. The catalogue parameters and biLogThreshold are absent
    // too, yet the error names gameVersion because it is checked before them.
    vars.set("gameVersion", "");
    Game::setFlashVars(vars);
    try {
        game.assertFlashVars();
        ADD_FAILURE() << "an empty gameVersion passed";
    } catch (const platform::Error& e) {
        EXPECT_EQ(std::string(e.what()), "gameVersion in Flash Vars needs to be set.");
    }
    EXPECT_TRUE(lines.empty()) << "logged before every parameter was checked";
    vars.set("gameVersion", "12");
    vars.set("catalogVersion", "7");
    vars.set("catalogAssetsXmlUrl", "http://cdn/catalogAssets.xml");
    vars.set("biLogThreshold", 4);
    Game::setFlashVars(vars);
    game.assertFlashVars();
    // One line for each of the six parameters set above. The number 4 passes the check just as
    // text does.
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "0 [object Game] socialNetwork: iOS null");
    EXPECT_EQ(lines[5], "0 [object Game] biLogThreshold: 4 null");
}

TEST_F(GameTest, AStepGuardedInOneStartIsDroppedOnceANewerStartBegan) {
    int ran = 0;
    // A step belongs to the start in force when guard is called, not when the step runs. The first
    // round gives 1 + 10 = 11; after beginStart both stale steps do nothing and current adds 100,
    // giving 111.
    auto stale = Game::guard([&] { ++ran; });
    auto staleWithArgs = Game::guardArgs<int>([&](int n) { ran += n; });
    stale();
    staleWithArgs(10);
    EXPECT_EQ(ran, 11);
    Game::beginStart();
    auto current = Game::guard([&] { ran += 100; });
    stale();
    staleWithArgs(10);
    current();
    EXPECT_EQ(ran, 111);
    // A process reset never revives a generation either.
    Game::reset();
    current();
    EXPECT_EQ(ran, 111);
}

TEST_F(GameTest, TheFrameworkIsInitialisedOnlyOnce) {
    platform::Stage* stage = nullptr;
    R51::init(nullptr, stage, true);
    EXPECT_TRUE(R51::initialized());
    EXPECT_TRUE(R51::isReleaseBuild());
    EXPECT_TRUE(R51::flashVars().isObject());
    try {
        // The release flag differs from the first call, so a second call that changed anything
        // before throwing would show in the last check.
        R51::init(nullptr, nullptr, false);
        ADD_FAILURE() << "a second init passed";
    } catch (const platform::Error& e) {
        EXPECT_EQ(std::string(e.what()), "R51 Engine can only be initialized once.");
    }
    EXPECT_TRUE(R51::isReleaseBuild()) << "the second call changed the state";
}
