// The launch configuration: the page address with its device query, the reply's parsing, and the
// offline set on every way the fetch can fail.
#include "vess/managers/LaunchConfiguration.h"

#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Utf8.h"
#include "platform/display/Capabilities.h"
#include "platform/net/HttpClient.h"
#include "platform/storage/FileStore.h"
#include "r51core/Game.h"
#include "r51core/device/IMobileDeviceIdentification.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "support/TempDir.h"
#include "support/VirtualTime.h"
#include "support/net/FakeHttpTransport.h"
#include "vess/managers/MobileBackendConfigManager.h"

namespace {

using vess::managers::LaunchConfiguration;
using vess::managers::MobileBackendConfigManager;

// The id holds a space, a slash and a letter outside ASCII, so each of them has to be encoded when
// it enters the query.
struct FixedIdentity : r51core::device::IMobileDeviceIdentification {
    [[nodiscard]] std::string deviceUid() const override { return "dev 1/ü"; }
};

class LaunchConfigurationTest : public ::testing::Test {
protected:
    testsupport::TempDir app;
    // UTC+5:30: the query says -5.5.
    testsupport::VirtualTime time{1.7e12, 330};
    std::shared_ptr<platform::net::FakeHttpTransport> http =
        std::make_shared<platform::net::FakeHttpTransport>();

    void SetUp() override {
        // The blanks in front and the line break behind are there to be trimmed. Each test of this
        // fixture writes the same address, so it does not matter which of them causes the one read
        // in the process.
        std::ofstream(app.path() / "base_config_url.txt") << "  http://pages.test/base/\n";
        platform::FileStore::instance().setRoot(platform::FileRoot::Application, app.path());
        // The first entry decides the locale: "pt-PT" leads to pt_br in the query and in the
        // offline set.
        platform::Capabilities::setLanguages({"pt-PT", "en-GB"});
        r51core::managers::DeviceConfigManager::instance().setMobileDeviceIdentification(
            std::make_shared<FixedIdentity>());
        // Requests go to the scripted transport, so replies and failures come from the test and no
        // network is touched.
        platform::net::HttpClient::instance().setTransport(http);
    }

    // Runs a fetch to its end; returns whether the reply was taken (false: the offline set).
    bool fetch() {
        bool done = false, fromServer = false;
        LaunchConfiguration::instance().fetch([&](bool server) {
            done = true;
            fromServer = server;
        });
        // Gives the fetch up to 100 steps of 10 ms, one virtual second. A fetch that never reports
        // back then fails the check below instead of hanging the test.
        for (int i = 0; i < 100 && !done; ++i) {
            time.advance(10);
        }
        EXPECT_TRUE(done);
        return fromServer;
    }
    // Built by the same code the fetch relies on, so the reply is served under the address that
    // will be requested, device query included.
    static std::string configUrl() {
        return MobileBackendConfigManager::instance().getPageFullURL(
            MobileBackendConfigManager::PAGE_MOBILE_CONFIG);
    }
};

TEST_F(LaunchConfigurationTest, ThePageAddressIsTrimmedAndEveryQueryValueIsPercentEncoded) {
    EXPECT_EQ(MobileBackendConfigManager::instance().getBasePageUri(), "http://pages.test/base/");
    // The space, the slash and the two UTF-8 bytes of the last letter become %20, %2F and %C3%BC.
    // The base address already ends in a slash, so the page path is joined without a second one.
    EXPECT_EQ(configUrl(), "http://pages.test/base/pages/getConfigForMobile?device_id=dev%201%2F%C3%BC"
                           "&locale=pt_br&time_zone_offset=-5.5&platform=desktop");
    // Read once per process: a changed file is not read again.
    std::ofstream(app.path() / "base_config_url.txt") << "http://elsewhere/\n";
    EXPECT_EQ(MobileBackendConfigManager::instance().getBasePageUri(), "http://pages.test/base/");
    EXPECT_EQ(MobileBackendConfigManager::instance().probeUrl(), "http://pages.test/base/files/ping.php");
}

TEST(MobileBackendConfigManagerTest, QueryValuesTimeZonesAndLocales) {
    // Unreserved characters go out as they are, so today's values stay byte-identical.
    EXPECT_EQ(MobileBackendConfigManager::percentEncode("AZaz09-_.~"), "AZaz09-_.~");
    EXPECT_EQ(MobileBackendConfigManager::percentEncode("a b&c=d+e%"), "a%20b%26c%3Dd%2Be%25");
    // The text is in hours with the sign turned round: 330 minutes east of UTC are 5.5 hours and
    // become "-5.5", while -570 becomes "9.5". Whole hours carry no decimals, and zero carries no
    // minus sign.
    const std::pair<int, const char*> zones[] = {
        {120, "-2"}, {-300, "5"}, {330, "-5.5"}, {0, "0"}, {-570, "9.5"}};
    for (const auto& [minutes, text] : zones) {
        EXPECT_EQ(MobileBackendConfigManager::timeZoneOffsetText(minutes), text) << minutes;
    }
    // The region need not match: pt-PT still gets pt_br. Both separators, "-" and "_", are
    // understood, and a language without a counterpart, like an empty one, falls back to en_us.
    const std::pair<const char*, const char*> locales[] = {
        {"pt-PT", "pt_br"}, {"fr_CA", "fr_fr"}, {"zh-Hant-TW", "zh_tw"}, {"nl-NL", "en_us"}, {"", "en_us"}};
    for (const auto& [language, locale] : locales) {
        EXPECT_EQ(MobileBackendConfigManager::getValidGameLocale(language), locale) << language;
    }
}

TEST(LaunchConfigurationReplyTest, RepliesAreParsedFromTheirFirstBraceAndTheirQueryStringUnescaped) {
    struct Case {
        const char* body;
        bool parsed;
        const char* queryString;
    };
    // Text in front of the first brace is skipped, which lets a reply through that starts with a
    // warning. The array has no brace and is refused although it is valid JSON. In the query
    // string a plus sign stays a plus sign, and a percent sign without two hex digits after it is
    // kept as it is.
    const Case cases[] = {
        {R"({"queryString":"session=a%20b%u00E9+c"})", true, "session=a b\xC3\xA9+c"},
        {R"(Warning: notice here {"queryString":"x"})", true, "x"},
        {R"(<html>down for maintenance</html>)", false, ""},
        {R"(oops {not json)", false, ""},
        {R"([1, 2, 3])", false, ""},
        {R"({"queryString":"100%zz%"})", true, "100%zz%"},
    };
    for (const auto& c : cases) {
        auto reply = LaunchConfiguration::parseReply(c.body);
        EXPECT_EQ(reply.has_value(), c.parsed) << c.body;
        // A refused reply has no value to look into, so the query string is compared for the
        // parsed ones.
        if (reply && c.parsed) {
            EXPECT_EQ(reply->get("queryString").asString(), c.queryString) << c.body;
        }
    }
}

// The %u escapes are UTF-16 units: pairs join into one character, a lone surrogate is no character.
// Either way the text stays UTF-8 (it goes into the gateway's and the error log's addresses).
TEST(LaunchConfigurationReplyTest, UnicodeEscapesBecomeUtf8WithSurrogatePairsJoined) {
    // For the pair D83D DE00 the character is 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600. A lone
    // surrogate becomes U+FFFD, the bytes EF BF BD. Some expected texts are split into two
    // literals because a hex escape takes in all hex digits that follow, so an "A" right after
    // \xAC would become part of it. The zero character needs a length, since a plain literal would
    // end there.
    const std::pair<std::string, std::string> cases[] = {
        {"%u00E9", "\xC3\xA9"},
        {"%u20AC%u0041", "\xE2\x82\xAC"
                         "A"},
        {"%uD83D%uDE00", "\xF0\x9F\x98\x80"},   // U+1F600 from its pair
        {"%ud83d%ude00!", "\xF0\x9F\x98\x80!"}, // lower-case digits
        {"%UDBFF%UDFFF", "\xF4\x8F\xBF\xBF"},   // U+10FFFF, the last character
        {"a%uD83Db", "a\xEF\xBF\xBD"
                     "b"},                            // a high surrogate without its partner
        {"%uDE00%uD83D", "\xEF\xBF\xBD\xEF\xBF\xBD"}, // the pair in the wrong order
        {"%uD83D%uD83D%uDE00", "\xEF\xBF\xBD\xF0\x9F\x98\x80"},
        {"%uD83D%u0041", "\xEF\xBF\xBD"
                         "A"},                // a high surrogate before a plain unit
        {"%uD83D%20", "\xEF\xBF\xBD "},       // ... before a byte escape
        {"%uD83D%uDE0", "\xEF\xBF\xBD%uDE0"}, // ... before a broken escape, which stays
        {"%uD83D", "\xEF\xBF\xBD"},           // at the end
        {"%u0000", std::string(1, '\0')},
    };
    for (const auto& [escaped, text] : cases) {
        const std::string out = LaunchConfiguration::unescape(escaped);
        EXPECT_EQ(out, text) << escaped;
        // Checked apart from the expected text, so that a wrong expectation in the table can't let
        // broken UTF-8 pass.
        EXPECT_TRUE(platform::Utf8::isValid(out)) << escaped;
    }
}

TEST_F(LaunchConfigurationTest, AReplyBecomesTheLaunchParameters) {
    // The number in userId shows that values other than strings are accepted in a reply.
    http->serve(configUrl(), platform::net::FakeHttpResponse::ok(R"({"baseUrl":"http://game/","userId":7})"));
    EXPECT_TRUE(fetch());
    EXPECT_FALSE(LaunchConfiguration::instance().usingOfflineSet());
    EXPECT_EQ(r51core::Game::getFlashVars().get("baseUrl").asString(), "http://game/");
    ASSERT_EQ(http->requests().size(), 1u);
    EXPECT_EQ(http->requests()[0].method, platform::net::HttpMethod::POST);
    // The device values travel in the address, so the POST carries no body.
    EXPECT_TRUE(http->requests()[0].body.empty());
}

TEST_F(LaunchConfigurationTest, EveryFailedFetchTakesTheOfflineSet) {
    using Failure = platform::net::FakeHttpResponse::Failure;
    // Covers the stages at which a fetch can fail: no connection, a connection lost, an error
    // status and a body that can't be parsed. The 500 comes with "{}", which would parse, so there
    // the status alone has to cause the refusal.
    const std::pair<const char*, platform::net::FakeHttpResponse> cases[] = {
        {"refused", platform::net::FakeHttpResponse::failing(Failure::Refused)},
        {"reset", platform::net::FakeHttpResponse::failing(Failure::Reset)},
        {"server error", platform::net::FakeHttpResponse::withStatus(500, "{}")},
        {"not JSON", platform::net::FakeHttpResponse::ok("<html>maintenance</html>")},
    };
    for (const auto& [what, response] : cases) {
        // Drops the response of the previous case before the same address is served again.
        http->clear();
        http->serve(configUrl(), response);
        EXPECT_FALSE(fetch()) << what;
        EXPECT_TRUE(LaunchConfiguration::instance().usingOfflineSet()) << what;
        const auto& vars = r51core::Game::getFlashVars();
        EXPECT_EQ(vars.get("baseUrl").asString(), LaunchConfiguration::OFFLINE_BASE_URL) << what;
        EXPECT_EQ(vars.get("socialNetwork").asString(), "iOS");
        EXPECT_EQ(vars.get("appLocale").asString(), "pt_br") << "from the first preferred language";
        EXPECT_EQ(vars.get("pingFrequency").asNumber(), 5000);
    }
}

TEST_F(LaunchConfigurationTest, AReplyToAnEarlierStartIsDropped) {
    platform::net::FakeHttpResponse slow =
        platform::net::FakeHttpResponse::ok(R"({"baseUrl":"http://old/"})");
    // Keeps the reply under way long enough for a new start to begin before it arrives.
    slow.delayMs = 50;
    http->serve(configUrl(), slow);
    bool called = false;
    LaunchConfiguration::instance().fetch([&](bool) { called = true; });
    // Begins another start while the request of the first is still pending, which makes its reply
    // outdated.
    r51core::Game::beginStart();
    // Runs well past the 50 ms delay, so the missing callback is due to the reply being dropped
    // and not to it being late.
    time.advance(200);
    EXPECT_FALSE(called);
    // Neither the old reply nor the offline set may fill the launch parameters of the new start.
    EXPECT_FALSE(r51core::Game::flashVarsInited());
}

} // namespace
