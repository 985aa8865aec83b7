// The error reporter against the local game server's recorded posts: the report field, the
// uncaught-error block, failed replies, the switches that keep reports in, and the per-window
// limit on the virtual clock.
#include "vess/viz/VIZErrorHandler.h"

#include <algorithm>
#include <regex>

#include <gtest/gtest.h>
#include <httplib.h>

#include "VIZFixture.h"
#include "platform/core/Error.h"
#include "platform/core/MainLoop.h"
#include "platform/net/HttpClient.h"
#include "r51core/IR51Logger.h"
#include "r51core/R51.h"
#include "server/GameServer.h"
#include "support/GeneratedWorld.h"
#include "support/RunUntil.h"
#include "support/TempDir.h"

namespace {

using namespace viztest;
using vess::viz::VIZErrorHandler;
using vess::viz::VIZManager;

// Keeps each message as "reporter: message" and drops the level and the last argument. The limit
// tests search these lines for the handler's count of suppressed reports.
class RecordingLogger : public r51core::IR51Logger {
public:
    void log(int, const std::string& reporter, const std::string& message,
             const std::optional<std::string>&) override {
        lines.push_back(reporter + ": " + message);
    }
    // Ignored on purpose, so that lines are recorded whether or not logging is switched on.
    void setLoggingEnabled(bool) override {}
    std::vector<std::string> lines;
};

// One generated world for the file's tests: generating it is the slow part.
const std::filesystem::path& sharedContent() {
    return testsupport::sharedWorld(7);
}

class VIZErrorLog : public VIZFixture {
protected:
    testsupport::TempDir data;
    std::unique_ptr<gameserver::GameServer> server;
    std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();

    // The data folder is new for each test, so the server's records start empty, while the slow
    // generated content is shared and merely read from its own folder.
    void SetUp() override {
        VIZFixture::SetUp();
        gameserver::ServerOptions options;
        options.dataDir = data.path();
        options.contentDir = sharedContent();
        // Needed by fault(), which asks the server over its control address to spoil the reply to
        // an error report.
        options.faults = true;
        server = std::make_unique<gameserver::GameServer>(options);
        server->start();
        r51core::R51::setLogger(logger);
    }
    // The overlay goes first, then the HTTP client, and the server last, so that the client is
    // reset while the server it talks to still exists.
    void TearDown() override {
        VIZFixture::TearDown();
        platform::net::HttpClient::instance().reset();
        server.reset();
    }

    [[nodiscard]] std::string address() const {
        return server->baseUrl() + "ios/errorlog/logError?session=s1";
    }

    // Runs the loop (in real time for the network, with the virtual clock standing) until every
    // report has its reply.
    void settle() {
        auto* handler = VIZManager::instance().errorHandler();
        (void)testsupport::runMainLoopUntil([&] { return handler == nullptr || handler->inFlight() == 0; },
                                            10);
        platform::MainLoop::instance().iterate();
    }
    [[nodiscard]] std::vector<std::string> posts() const {
        std::vector<std::string> out;
        // The server records other kinds of request too; the error reports are picked out by their
        // kind.
        for (const auto& r : server->records()) {
            if (r.value("kind", "") == "errorlog") {
                out.push_back(r.value("errorMsg", ""));
            }
        }
        return out;
    }
    void fault(const std::string& kind) {
        httplib::Client c("localhost", server->port());
        ASSERT_EQ(c.Post("/__control/faults", R"({"target":"errorlog","kind":")" + kind + R"("})",
                         "application/json")
                      ->status,
                  200);
    }
};

// The field is joined by "@^@": the id, the message with a newline, then the error. Without an
// error object the last part is a fixed text; with one it is the error's number, type, message and
// stack trace, as in "2@^@M\n@^@1009@^@TypeError@^@...". An empty trace is sent as the word
// "null".
TEST_F(VIZErrorLog, PostsTheFieldWithAndWithoutAnErrorObject) {
    auto& viz = makeViz(ConsoleConstants::LIVE_MODE);
    viz.setErrorLoggerURL(address());
    viz.logError(2, nullptr, "M");
    const platform::TypeError error("Cannot access a property of null", 1009);
    viz.logError(2, &error, "M");
    settle();
    // Both posts are in flight at once, so the server may record them in either order.
    auto sent = posts();
    std::vector<std::string> expected = {
        "2@^@M\n@^@Flash error not specified",
        "2@^@M\n@^@1009@^@TypeError@^@Cannot access a property of null@^@" +
            (error.stackTrace().empty() ? std::string("null") : error.stackTrace())};
    std::sort(sent.begin(), sent.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sent, expected);
}

TEST_F(VIZErrorLog, LogErrorReportsInEveryMode) {
    for (const char* mode :
         {ConsoleConstants::DEBUG_MODE, ConsoleConstants::LIVE_MODE, ConsoleConstants::DISABLED_MODE}) {
        SCOPED_TRACE(mode);
        // The server keeps its records through all three modes, so each round compares with the
        // count taken before it.
        const auto before = posts().size();
        auto& viz = makeViz(mode);
        viz.setErrorLoggerURL(address());
        viz.logError(1, nullptr, std::string("in ") + mode);
        settle();
        ASSERT_EQ(posts().size(), before + 1);
        EXPECT_EQ(posts().back(), std::string("1@^@in ") + mode + "\n@^@Flash error not specified");
        // Drops the overlay so that makeViz() builds a new one in the next mode.
        VIZManager::reset();
    }
}

TEST_F(VIZErrorLog, AnUncaughtErrorSendsItsBlockWithIdOne) {
    auto& viz = makeViz(ConsoleConstants::LIVE_MODE);
    viz.setErrorLoggerURL(address());
    platform::EventDispatcher source;
    auto h = source.addEventListener("ping", [](platform::Event&) { throw platform::Error("kaboom", 1069); });
    // The listener throws while the loop runs this task, and nothing between the two catches it,
    // so the error reaches the loop as uncaught. The task holds source by reference, so it has to
    // run before the test ends.
    platform::MainLoop::instance().post([&source] { source.dispatchEvent(platform::Event("ping")); });
    // Nothing may be in flight yet when the first call looks, in which case its closing turn of
    // the loop is what runs the throwing task; the second call then waits for the report.
    settle();
    settle();
    const auto sent = posts();
    ASSERT_EQ(sent.size(), 1u);
    const std::string& m = sent[0];
    const std::string eq26(26, '=');
    // Searching backwards from position 0 tests for a prefix. The start and end of the block are
    // compared exactly, and the parts between, which vary from run to run, by their headings.
    EXPECT_EQ(m.rfind("1@^@\n" + eq26 + " UNCAUGHT ERROR START " + eq26 + "\n\n===== ENVIRONMENT: ", 0), 0u)
        << m;
    EXPECT_NE(m.find("\n>>>Message"), std::string::npos);
    EXPECT_NE(m.find("kaboom"), std::string::npos);
    EXPECT_NE(m.find("\n-------Stack Trace--------\n"), std::string::npos);
    EXPECT_NE(m.find("\n===== SERVER ID "), std::string::npos);
    // The whole block travels as the message with no error object beside it, so the fixed "not
    // specified" text follows even though an error was thrown.
    const std::string tail = "\n" + eq26 + " UNCAUGHT ERROR END " + eq26 + "\n@^@Flash error not specified";
    // Keeps the subtraction below from wrapping round when the message is shorter than the tail.
    ASSERT_GE(m.size(), tail.size());
    EXPECT_EQ(m.substr(m.size() - tail.size()), tail);
    h.remove();
}

TEST_F(VIZErrorLog, AFailedOrUnrecognisedReplyIsNotRetried) {
    for (const char* kind : {"malformed", "http500"}) {
        SCOPED_TRACE(kind);
        const auto before = posts().size();
        auto& viz = makeViz(ConsoleConstants::LIVE_MODE);
        viz.setErrorLoggerURL(address());
        // Set before the report is made, so that it is this report's reply that gets spoiled. The
        // post itself is still recorded.
        fault(kind);
        viz.logError(1, nullptr, kind);
        settle();
        // Thirty seconds of virtual time would let a delayed second attempt fall due, and the
        // settle() after it would send it; the count shows that none was made.
        time.advance(30000);
        settle();
        EXPECT_EQ(posts().size(), before + 1);
        EXPECT_EQ(viz.errorHandler()->inFlight(), 0u);
        VIZManager::reset();
    }
}

TEST_F(VIZErrorLog, NothingLeavesWithoutAnAddressOrWithErrorHandlingOff) {
    auto& viz = makeViz(ConsoleConstants::LIVE_MODE);
    viz.logError(1, nullptr, "before the address");
    // An uncaught error before any address is set must pass through the loop without ending the
    // test and without creating a handler.
    platform::MainLoop::instance().post([] { throw platform::Error("early"); });
    platform::MainLoop::instance().iterate();
    EXPECT_EQ(viz.errorHandler(), nullptr);

    viz.setErrorLoggerURL(address());
    // An empty address after a valid one switches error handling off, and logError() then sends
    // nothing either.
    viz.setErrorLoggerURL("");
    EXPECT_FALSE(viz.errorHandlingEnabled());
    viz.logError(1, nullptr, "handling off");
    settle();
    EXPECT_TRUE(posts().empty());
}

TEST_F(VIZErrorLog, AnErrorEveryFrameLeavesOncePerWindowAndLogsTheRest) {
    auto& viz = makeViz(ConsoleConstants::LIVE_MODE);
    viz.setErrorLoggerURL(address());
    auto& loop = platform::MainLoop::instance();
    const auto thrower =
        loop.addFrameHandler(platform::FramePhase::Events, [] { throw platform::Error("each frame"); });
    // The handler throws on each frame of these three seconds. The first error is sent, and the
    // repeats, more than a hundred, are only counted.
    time.advance(3000);
    // Removed before settle(), whose turns of the loop would otherwise go on throwing.
    loop.removeFrameHandler(thrower);
    settle();
    EXPECT_EQ(posts().size(), 1u);
    EXPECT_GT(viz.errorHandler()->suppressedInWindow(), 100);

    // Three seconds have passed already, so seven more complete the ten-second window. Its end
    // writes a single line with the count; the pattern leaves the number open because it depends
    // on how many frames ran.
    time.advance(7000); // the window ends
    std::vector<std::string> suppressedLines;
    for (const auto& l : logger->lines) {
        if (std::regex_match(l, std::regex("VIZErrorHandler: [0-9]+ reports suppressed"))) {
            suppressedLines.push_back(l);
        }
    }
    EXPECT_EQ(suppressedLines.size(), 1u);

    // A new window: the same error leaves again, at once.
    viz.logError(1, nullptr, "next window");
    settle();
    EXPECT_EQ(posts().size(), 2u);
}

// A second limit beside the one on repeats: even reports that all differ are held to ten in a
// window. Of the eleven made here, ten are posted and one is counted.
TEST_F(VIZErrorLog, TenDistinctReportsInOneFrameLeaveAndAnEleventhIsCounted) {
    auto& viz = makeViz(ConsoleConstants::LIVE_MODE);
    viz.setErrorLoggerURL(address());
    for (int i = 0; i < 11; ++i) {
        viz.logError(1, nullptr, "distinct " + std::to_string(i));
    }
    settle();
    EXPECT_EQ(posts().size(), 10u);
    EXPECT_EQ(viz.errorHandler()->suppressedInWindow(), 1);
    // Ends the window, which is when the count is logged: one line, reading "1 reports
    // suppressed".
    time.advance(10000);
    EXPECT_EQ(std::count(logger->lines.begin(), logger->lines.end(), "VIZErrorHandler: 1 reports suppressed"),
              1);
}

} // namespace
