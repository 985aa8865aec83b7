#include "r51core/Game.h"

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

struct RecordingConsole : r51core::debug::IConsole {
    void Trace(const std::vector<std::string>& args) override { calls.push_back(args); }
    std::vector<std::vector<std::string>> calls;
};

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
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
    Game::setFlashVars(next);
    EXPECT_EQ(Game::getFlashVars().get("socialNetwork").asString(), "and");
}

TEST_F(GameTest, TraceGoesToTheConsoleOrTheDebugOutput) {
    Game::Trace("loaded", 3, 1.5, true, nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"loaded 3 1.5 true null"}));
    auto console = std::make_shared<RecordingConsole>();
    Game::setConsole(console);
    Game::Trace("a", 2);
    EXPECT_EQ(lines.size(), 1u);
    ASSERT_EQ(console->calls.size(), 1u);
    EXPECT_EQ(console->calls[0], (std::vector<std::string>{"a", "2"}));
}

TEST_F(GameTest, FrameworkLogWritesOneUnfilteredLinePerCall) {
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
