/*
 * Follows log entries from the static calls, or a `Logger` object, to a registered listener and to
 * the debug output. Entries made before `Logger::startup()` wait in a pending list, and startup
 * delivers them in order to both places. The fixture replaces the debug output sink with one that
 * fills `traced`, while `RecordingAppender` keeps what the listener gets, so a test can check both
 * paths. The colour test at the end stands apart and needs no fixture.
 */
#include "r51core/debug/Logger.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/DebugOutput.h"
#include "r51core/debug/LogColor.h"

using namespace r51core::debug;

namespace r51core::debug {
// Stands in for the debug console as a reporter class.
class ConsoleStandIn {};
} // namespace r51core::debug

namespace {

struct RecordingAppender : ILogAppender {
    void addLogMessage(const std::string& level, const std::string& loggerName,
                       const std::string& message) override {
        got.push_back(level + "|" + loggerName + "|" + message);
    }
    std::vector<std::string> got;
};

class LoggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // `setSink` hands back the sink it replaces, which `TearDown` puts back. The lambda
        // captures `this`, so it must not stay installed once the fixture is destroyed.
        previous = platform::DebugOutput::setSink([this](std::string_view l) { traced.emplace_back(l); });
    }
    void TearDown() override { platform::DebugOutput::setSink(previous); }
    platform::DebugOutput::Sink previous;
    std::vector<std::string> traced;
};

} // namespace

TEST_F(LoggerTest, EntriesBeforeStartupReplayInOrderBeforeLaterOnes) {
    auto recorder = std::make_shared<RecordingAppender>();
    // Registered before startup, so the listener takes part in the replay as well as in what
    // follows.
    Logger::registerListener(recorder);
    Logger::print("BurstlyInfoManager", "WARNING : Initialization already done");
    // A class reporter comes out as its qualified name, and the method name is put before the text
    // with ` - `. `print` takes no method, so its message arrives unchanged.
    Logger::warn(LogReporter::ofClass<ConsoleStandIn>(), "processLine", "Unknown command");
    EXPECT_TRUE(traced.empty());
    EXPECT_EQ(Logger::pendingEntries().size(), 2u);
    Logger::startup();
    Logger::info("LocalNotificationManager", "getInstance", "in the get instance function");
    EXPECT_EQ(recorder->got, (std::vector<std::string>{
                                 "MESSAGE|BurstlyInfoManager|WARNING : Initialization already done",
                                 "WARNING|r51core::debug::ConsoleStandIn|processLine - Unknown command",
                                 "INFO|LocalNotificationManager|getInstance - in the get instance function",
                             }));
    EXPECT_EQ(traced, (std::vector<std::string>{
                          "MESSAGE: BurstlyInfoManager - WARNING : Initialization already done",
                          "WARNING: r51core::debug::ConsoleStandIn - processLine - Unknown command",
                          "INFO: LocalNotificationManager - getInstance - in the get instance function",
                      }));
    EXPECT_TRUE(Logger::pendingEntries().empty());
    Logger::startup(); // runs once: no second trace appender
    Logger::print("x", "once");
    EXPECT_EQ(traced.back(), "MESSAGE: x - once");
    // Three entries from above plus this one make 4; a second trace appender would have written
    // the last one twice and given 5.
    EXPECT_EQ(traced.size(), 4u);
}

TEST_F(LoggerTest, EveryOperationMakesItsEntry) {
    auto recorder = std::make_shared<RecordingAppender>();
    Logger::registerListener(recorder);
    Logger::startup();
    Logger::debug("r", "m", "d");
    Logger::error("r", "m", "e");
    // The last argument becomes the level text itself, while headers and footers are ordinary
    // `MESSAGE` entries.
    Logger::printCustom("r", "m", "c", "CMD");
    Logger::printHeader("r", "h");
    Logger::printFooter("r", "f");
    const Logger front(LogReporter::ofClass<ConsoleStandIn>());
    front.print("p");
    front.error("m", "e2");
    // With `false`, the object's own calls yield no entries, so the expected list ends at `e2`.
    Logger quiet("q", false);
    quiet.warn("m", "never");
    quiet.info("m", "never");
    quiet.print("never");
    EXPECT_EQ(recorder->got, (std::vector<std::string>{
                                 "DEBUG|r|m - d",
                                 "ERROR|r|m - e",
                                 "CMD|r|m - c",
                                 "MESSAGE|r|h",
                                 "MESSAGE|r|f",
                                 "MESSAGE|r51core::debug::ConsoleStandIn|p",
                                 "ERROR|r51core::debug::ConsoleStandIn|m - e2",
                             }));
}

TEST_F(LoggerTest, PendingListKeepsTheNewestEntriesInOrder) {
    // Numbers 0 to MAX + 4 are printed. The list holds MAX of them, so the oldest five, 0 to 4,
    // drop out and the replay starts at 5.
    for (std::size_t i = 0; i < Logger::MAX_PENDING_ENTRIES + 5; ++i) {
        Logger::print("r", std::to_string(i));
    }
    ASSERT_EQ(Logger::pendingEntries().size(), Logger::MAX_PENDING_ENTRIES);
    Logger::startup();
    ASSERT_EQ(traced.size(), Logger::MAX_PENDING_ENTRIES);
    EXPECT_EQ(traced.front(), "MESSAGE: r - 5");
    EXPECT_EQ(traced.back(), "MESSAGE: r - " + std::to_string(Logger::MAX_PENDING_ENTRIES + 4));
}

TEST_F(LoggerTest, DisableDropsPendingEntriesAndEverythingAfter) {
    Logger::print("r", "pending");
    Logger::disable();
    EXPECT_TRUE(Logger::pendingEntries().empty());
    Logger::print("r", "after");
    EXPECT_TRUE(Logger::pendingEntries().empty());
    // Startup after `disable` has no effect: nothing is traced and `started()` stays false.
    Logger::startup();
    Logger::print("r", "after start");
    EXPECT_TRUE(traced.empty());
    EXPECT_FALSE(Logger::started());
}

TEST(LogColor, ColourByTypeText) {
    // The lookup needs the exact level text: `WARN` does not match `WARNING` and gets the fallback
    // `#DDDDDD`.
    const std::pair<const char*, const char*> cases[] = {
        {"DEBUG", "#AAAAAA"},   {"INFO", "#DDDDDD"}, {"WARNING", "#BB6600"}, {"ERROR", "#BB4400"},
        {"MESSAGE", "#DDDDDD"}, {"CMD", "#22AA22"},  {"WARN", "#DDDDDD"},    {"", "#DDDDDD"},
    };
    for (const auto& [type, colour] : cases) {
        EXPECT_EQ(LogColor::getColor(type), colour) << type;
    }
}
