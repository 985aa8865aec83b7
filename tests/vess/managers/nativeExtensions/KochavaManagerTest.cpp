/*
 * Exercises the install-attribution manager along its two routes: initialise(true) goes through
 * the native extension and initialise(false) sends an HTTP start-up request. Both share one
 * registered flag, which turns later calls into no-ops until reset. The fixture captures the debug
 * traces, since several outcomes show only there. It also saves the start-up host, a static that
 * some tests overwrite, and puts it back afterwards. The last test runs a real local server and
 * inspects the request it recorded.
 */
#include "vess/managers/nativeExtensions/KochavaManager.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/DebugOutput.h"
#include "platform/net/HttpClient.h"
#include "server/GameServer.h"
#include "support/GeneratedWorld.h"
#include "support/RunUntil.h"
#include "support/TempDir.h"
#include "vess/managers/nativeExtensions/KochavaExtension.h"
#include "vess/managers/nativeExtensions/NativeFakes.h"

namespace {

using nativetest::Os;
using vess::managers::nativeExtensions::KochavaExtension;
using vess::managers::nativeExtensions::KochavaManager;
using Lines = std::vector<std::string>;

class KochavaManagerTest : public ::testing::Test {
protected:
    Lines traces;
    platform::DebugOutput::Sink previousSink;
    KochavaManager& kochava = KochavaManager::instance();
    std::string host = KochavaManager::STARTUP_HOST;

    void SetUp() override {
        previousSink = platform::DebugOutput::setSink([this](std::string_view l) { traces.emplace_back(l); });
    }
    void TearDown() override {
        KochavaManager::STARTUP_HOST = host;
        platform::DebugOutput::setSink(previousSink);
        platform::net::HttpClient::instance().reset();
        nativetest::forceOs(Os::Desktop);
    }
    // Counts the lines containing the text, not its occurrences: a line holding it twice still
    // adds one.
    [[nodiscard]] int tracedTimes(const std::string& part) const {
        int n = 0;
        for (const auto& t : traces) {
            n += t.find(part) != std::string::npos ? 1 : 0;
        }
        return n;
    }
};

// No native side is installed here, so the extension route fails. The failure leaves the flag
// clear, which is why the second call traces the issue again and the count goes from 1 to 2.
TEST_F(KochavaManagerTest, TheDesktopCannotReachTheExtensionAndTriesAgainNextTime) {
    kochava.initialise(true);
    EXPECT_FALSE(kochava.isRegistered());
    EXPECT_EQ(tracedTimes("some issue while initializing kochava"), 1);
    kochava.initialise(true);
    EXPECT_EQ(tracedTimes("some issue while initializing kochava"), 2) << "the flag stayed clear";
}

// Unlike the extension route, this one marks the desktop as registered although the start-up
// address is empty and no request is opened.
TEST_F(KochavaManagerTest, TheDesktopsHttpPathSendsNothingAndCountsAsRegistered) {
    kochava.initialise(false);
    EXPECT_TRUE(kochava.isRegistered());
    EXPECT_EQ(platform::net::HttpClient::instance().activeCount(), 0U);
    EXPECT_EQ(kochava.startupUrl(), "");
}

TEST_F(KochavaManagerTest, TheExtensionStartsWithBothIdsOnceAProcess) {
    struct Case {
        Os os;
        bool supported;
        Lines calls;
        const char* trace;
    };
    const std::vector<Case> cases = {
        {Os::IOS,
         true,
         {"isSupported()",
          "startAttribution(" + KochavaManager::IOS_APP_ID + "," + KochavaManager::ANDROID_APP_ID + ")"},
         "KOCHAVA MANAGER AFTER CALL"},
        {Os::Android, false, {"isSupported()"}, "Kochava is not supported for this platform"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(nativetest::osName(c.os));
        // The flag set by the iOS case would otherwise make the Android case return before asking
        // isSupported.
        kochava.reset();
        traces.clear();
        nativetest::forceOs(c.os);
        auto calls = nativetest::recordCalls(KochavaExtension::EXTENSION_ID,
                                             {{"isSupported", platform::amf::Value(c.supported)}});
        kochava.initialise(true);
        EXPECT_EQ(*calls, c.calls);
        EXPECT_EQ(tracedTimes(c.trace), 1);
        EXPECT_TRUE(kochava.isRegistered()) << "an unsupported platform counts as done too";
        // Both routes are tried again, as the flag set by one blocks the other too.
        kochava.initialise(true);
        kochava.initialise(false);
        EXPECT_EQ(calls->size(), c.calls.size()) << "a second announcement sends nothing";
    }
}

// The iOS version comes from the forced system string "iPhone OS 7.0 iPad3,1". The Android string,
// "Linux 3.4.0", gives "unknown": its number is not taken for the platform's version.
TEST_F(KochavaManagerTest, TheDeviceVersionNamesTheGenericTypeThePlatformAndTheVersion) {
    nativetest::forceOs(Os::IOS);
    EXPECT_EQ(KochavaManager::deviceVersion(), "ipad-iOS-7.0");
    nativetest::forceOs(Os::Android);
    EXPECT_EQ(KochavaManager::deviceVersion(), "android-Android-unknown");
}

TEST_F(KochavaManagerTest, OnlyHttpsOrTheLoopbackMayReceiveTheDeviceIdentifiers) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://control.kochava.example", true},
        {"http://127.0.0.1:8080", true},
        {"http://localhost", true},
        {"http://[::1]:9000/", true},
        {"http://control.kochava.example", false},
        {"http://127.0.0.1.example.com", false},
        {"ftp://127.0.0.1", false},
        {"https://", false},
    };
    for (const auto& [h, allowed] : cases) {
        EXPECT_EQ(KochavaManager::isAllowedHost(h), allowed) << h;
    }
    // The desktop sends nothing in any case, so Android is forced to show that it is the host that
    // stops the request.
    nativetest::forceOs(Os::Android);
    KochavaManager::STARTUP_HOST = "http://control.kochava.example";
    kochava.initialise(false);
    EXPECT_EQ(platform::net::HttpClient::instance().activeCount(), 0U);
    EXPECT_EQ(tracedTimes("no request"), 1);
}

TEST_F(KochavaManagerTest, TheAndroidStartUpRequestReachesTheLocalServerWithItsFiveFields) {
    // Declared before the server, so the directories are destroyed after it and outlast its use of
    // them.
    testsupport::TempDir data, content;
    testsupport::writeWorld(7, content.path());
    gameserver::ServerOptions options;
    options.dataDir = data.path();
    options.contentDir = content.path();
    gameserver::GameServer server(options);
    server.start();
    nativetest::forceOs(Os::Android);
    KochavaManager::STARTUP_HOST = server.baseUrl();

    const std::string url = kochava.startupUrl();
    const auto query = url.substr(url.find('?') + 1);
    EXPECT_EQ(url.substr(0, url.find('?')),
              server.baseUrl() + (server.baseUrl().back() == '/' ? "" : "/") + "v1/cpi/startup");
    // The fields in their order, each value percent-encoded.
    Lines names;
    // Walks the query pair by pair. For "a=1&b=2", the first pass takes "a=1" and moves to 4, past
    // the "&"; the second finds no further "&", takes "b=2" and sets the position to the size,
    // which ends the loop.
    for (std::size_t at = 0; at < query.size();) {
        const auto end = query.find('&', at);
        const std::string pair = query.substr(at, end == std::string::npos ? std::string::npos : end - at);
        names.push_back(pair.substr(0, pair.find('=')));
        EXPECT_EQ(pair.find_first_of(" ()/;"), std::string::npos) << pair;
        at = end == std::string::npos ? query.size() : end + 1;
    }
    EXPECT_EQ(names, (Lines{"device_id", "app_id", "origination_ip", "device_ua", "device_ver"}));

    kochava.initialise(false);
    // Already true before the main loop has run: the flag does not wait for the server's answer.
    EXPECT_TRUE(kochava.isRegistered());
    // Gives the first start-up record, or a null value when there is none, which the assertion
    // below turns into a clear failure.
    auto recorded = [&server] {
        for (const auto& r : server.records()) {
            if (r.value("kind", "") == "cpiStartup") {
                return r;
            }
        }
        return nlohmann::json();
    };
    // The answer is handled on the main loop, so the loop has to be run until the success trace
    // appears. Its text must match the manager's letter for letter.
    ASSERT_TRUE(testsupport::runMainLoopUntil(
        [&] { return tracedTimes("Kochava Initialisation sucessful") == 1; }, 10));
    const auto r = recorded();
    ASSERT_FALSE(r.is_null());
    // The body is empty because the fields travel in the query; the exact count of five catches an
    // extra one as well as a missing one.
    EXPECT_EQ(r["body"], "");
    EXPECT_EQ(r["params"]["app_id"], KochavaManager::ANDROID_APP_ID);
    EXPECT_EQ(r["params"]["device_ver"], "android-Android-unknown");
    EXPECT_EQ(r["params"].size(), 5U);
}

} // namespace
