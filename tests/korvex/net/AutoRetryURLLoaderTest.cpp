/*
 * Drives the loader's retry logic with scripted failures and checks the attempts, events and final
 * state that result. The fixture tests swap in a fake transport and virtual time, so load() only
 * starts the work and time.advance() then carries it through failures and waits without real
 * sleeping. Options supply a request factory and a delay function, while Counts listens for the
 * events the loader raises. The last test instead fetches from an httplib server on a loopback
 * port and pumps the main loop.
 */
#include "korvex/net/AutoRetryURLLoader.h"

#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <httplib.h>

#include "platform/core/DebugOutput.h"
#include "platform/net/HttpClient.h"
#include "support/RunUntil.h"
#include "support/VirtualTime.h"
#include "support/net/FakeHttpTransport.h"

using korvex::net::AutoRetryURLLoader;
using korvex::net::AutoRetryURLLoaderOptions;
using platform::net::FakeHttpResponse;

namespace {

class AutoRetryTest : public ::testing::Test {
protected:
    testsupport::VirtualTime time;
    std::shared_ptr<platform::net::FakeHttpTransport> http =
        std::make_shared<platform::net::FakeHttpTransport>();
    platform::DebugOutput::Sink old;
    // Requests made by the factory in options(), counted across every loader that a test builds
    // from it.
    int built = 0;

    void SetUp() override {
        // Silences debug output during a test and keeps the previous sink, which TearDown puts
        // back.
        old = platform::DebugOutput::setSink([](std::string_view) {});
        platform::net::HttpClient::instance().setTransport(http);
    }
    void TearDown() override { platform::DebugOutput::setSink(std::move(old)); }
    std::shared_ptr<AutoRetryURLLoaderOptions> options() {
        // The factory captures the fixture, so these options must not outlive it. The number in
        // the URL makes each request distinct: n=1, then n=2.
        return std::make_shared<AutoRetryURLLoaderOptions>(
            [this]() -> std::optional<platform::net::HttpRequest> {
                ++built;
                return platform::net::HttpRequest("http://example.test/api?n=" + std::to_string(built));
            });
    }
};

struct Counts {
    int retrying = 0, scheduling = 0, complete = 0, ioError = 0, status = 0;
    // Holds the listener handles for as long as the counters exist. The callbacks capture this, so
    // a Counts must stay at its address once attached.
    std::vector<platform::ScopedListener> hold;
    void attach(AutoRetryURLLoader& l) {
        hold.emplace_back(
            l.addEventListener(AutoRetryURLLoader::RETRYING, [this](platform::Event&) { ++retrying; }));
        hold.emplace_back(l.addEventListener(AutoRetryURLLoader::SCHEDULING_RETRY,
                                             [this](platform::Event&) { ++scheduling; }));
        hold.emplace_back(l.addEventListener("complete", [this](platform::Event&) { ++complete; }));
        hold.emplace_back(l.addEventListener("ioError", [this](platform::Event&) { ++ioError; }));
        hold.emplace_back(l.addEventListener("httpStatus", [this](platform::Event&) { ++status; }));
    }
};

} // namespace

TEST(AutoRetryURLLoaderOptions, DelayBoundsDoubleWithEachAttempt) {
    AutoRetryURLLoaderOptions o([]() -> std::optional<platform::net::HttpRequest> { return std::nullopt; });
    // Attempts 0 and 1 share the lowest range, 2000 to 3999 ms; from there each attempt doubles
    // it, so attempt 3 gives 8000 to 15999.
    const std::pair<std::uint32_t, double> cases[] = {{0, 2000}, {1, 2000}, {2, 4000}, {3, 8000}, {4, 16000}};
    for (const auto& [attempt, lower] : cases) {
        // The delay is random, so many draws are checked against the bounds.
        for (int i = 0; i < 200; ++i) {
            double d = o.getRandomizedExponentialTimeout(attempt);
            EXPECT_GE(d, lower) << attempt;
            EXPECT_LE(d, 2 * lower - 1) << attempt;
            // The cast drops any fraction, so equality means a whole number of milliseconds.
            EXPECT_EQ(d, static_cast<double>(static_cast<std::uint32_t>(d)));
        }
    }
}

TEST_F(AutoRetryTest, FiveFailuresThenTheFinalFailure) {
    http->setHandler([](const platform::net::HttpRequest&) -> std::optional<FakeHttpResponse> {
        return FakeHttpResponse::failing(FakeHttpResponse::Failure::Refused);
    });
    AutoRetryURLLoader loader(options());
    Counts c;
    c.attach(loader);
    loader.load();
    // Four waits at their longest add up to 3999 + 7999 + 15999 + 31999 = 59996 ms, so two minutes
    // covers them all.
    time.advance(2 * 60 * 1000);
    EXPECT_EQ(loader.attempt, 5u);
    EXPECT_EQ(built, 5); // one freshly built request per attempt
    EXPECT_EQ(http->requests().size(), 5u);
    EXPECT_EQ(c.retrying, 4);
    EXPECT_EQ(c.scheduling, 4);
    // Failures that will be retried raise no ioError; only the last one does, and complete follows
    // from the same outcome.
    EXPECT_EQ(c.ioError, 1);
    EXPECT_EQ(c.complete, 1);
    EXPECT_TRUE(loader.completed);
    EXPECT_EQ(loader.error, std::string("IO Error"));
    EXPECT_THROW(loader.load(), platform::Error);
}

TEST_F(AutoRetryTest, SuccessOnTheThirdAttemptAndErrorStatusCompletes) {
    int n = 0;
    http->setHandler([&n](const platform::net::HttpRequest&) -> std::optional<FakeHttpResponse> {
        // Calls 1 and 2 fail at connection level; call 3 gets a real response, which ends the
        // retries even though its status is 500.
        if (++n < 3) {
            return FakeHttpResponse::failing(FakeHttpResponse::Failure::Reset);
        }
        return FakeHttpResponse::withStatus(500, "server says no");
    });
    AutoRetryURLLoader loader(options());
    Counts c;
    c.attach(loader);
    loader.load();
    time.advance(60000);
    EXPECT_EQ(loader.attempt, 3u);
    EXPECT_TRUE(loader.completed);
    EXPECT_EQ(loader.data, "server says no");
    EXPECT_EQ(loader.responseStatus, 500);
    // A later success leaves the earlier error text in place, so a non-empty error does not mean
    // the load failed.
    EXPECT_EQ(loader.error, std::string("IO Error")); // from attempt 2
    EXPECT_EQ(c.ioError, 0);
    EXPECT_EQ(c.complete, 1);
    try {
        loader.load();
        // Reached only if load() did not throw.
        ADD_FAILURE();
    } catch (const platform::Error& e) {
        EXPECT_STREQ(e.what(), "Load was previously completed. This instance is not reusable.");
    }
}

TEST_F(AutoRetryTest, CancelWhileWaitingAndZeroDelays) {
    http->setHandler([](const platform::net::HttpRequest&) -> std::optional<FakeHttpResponse> {
        return FakeHttpResponse::failing(FakeHttpResponse::Failure::Refused);
    });
    AutoRetryURLLoader loader(options());
    Counts c;
    c.attach(loader);
    loader.load();
    time.advance(10); // the first attempt failed; the retry waits 2-4 s
    ASSERT_NE(loader.pendingRetryToken, 0u);
    loader.cancel();
    EXPECT_EQ(loader.pendingRetryToken, 0u);
    EXPECT_EQ(c.complete, 1);
    // Well past the longest first wait of 3999 ms, so a retry that survived the cancel would show
    // up as attempt 2.
    time.advance(10000);
    EXPECT_EQ(loader.attempt, 1u);
    loader.cancel();
    // Each cancel() raises complete again, even on a loader that has already finished.
    EXPECT_EQ(c.complete, 2);
    EXPECT_THROW(loader.load(), platform::Error);

    auto zero = options();
    // With no delay, all five attempts fit into a few virtual milliseconds.
    zero->calculateTimeout = [](std::uint32_t) { return 0.0; };
    AutoRetryURLLoader quick(zero);
    quick.load();
    time.advance(5);
    EXPECT_EQ(quick.attempt, 5u);
    EXPECT_TRUE(quick.completed);
}

TEST(AutoRetryURLLoaderLoopback, AnHttp500CompletesWithItsStatus) {
    httplib::Server server;
    server.set_tcp_nodelay(true);
    server.Get("/fail", [](const httplib::Request&, httplib::Response& res) {
        res.status = 500;
        res.set_content("boom", "text/plain");
    });
    // Binding before the thread starts makes the port known in time for the request URL.
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    auto old = platform::DebugOutput::setSink([](std::string_view) {});
    auto o =
        std::make_shared<AutoRetryURLLoaderOptions>([port]() -> std::optional<platform::net::HttpRequest> {
            return platform::net::HttpRequest("http://127.0.0.1:" + std::to_string(port) + "/fail");
        });
    AutoRetryURLLoader loader(o);
    loader.load();
    (void)testsupport::runMainLoopUntil([&] { return loader.completed; }, 10);
    server.stop();
    // The thread uses the local server by reference and must be joined before either is destroyed.
    serving.join();
    platform::DebugOutput::setSink(std::move(old));
    EXPECT_TRUE(loader.completed);
    EXPECT_EQ(loader.attempt, 1u);
    EXPECT_EQ(loader.responseStatus, 500);
    EXPECT_EQ(loader.data, "boom");
}
