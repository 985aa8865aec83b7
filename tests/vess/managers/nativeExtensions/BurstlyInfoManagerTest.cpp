/*
 * Drives the ad manager against a recorded native side and checks which zones it starts, where it
 * shows them and what it says when it declines. The fixture gathers three outputs: the native
 * calls, the logger's lines and the debug traces. The manager is one shared instance that ignores
 * a second initialisation, so a test that walks several platforms resets it first. The platform
 * has to be forced before initialisation, because the zones are picked at that moment. Most tests
 * go through startOn, which empties the three outputs so that expectations cover only what
 * follows.
 */
#include "vess/managers/nativeExtensions/BurstlyInfoManager.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/DebugOutput.h"
#include "platform/core/Error.h"
#include "platform/storage/FileStore.h"
#include "r51core/IR51Logger.h"
#include "r51core/R51.h"
#include "r51core/utils/SharedObjectUtils.h"
#include "support/TempDir.h"
#include "vess/managers/nativeExtensions/BurstlyExtension.h"
#include "vess/managers/nativeExtensions/NativeFakes.h"

namespace {

using nativetest::Os;
using vess::managers::nativeExtensions::BurstlyExtension;
using vess::managers::nativeExtensions::BurstlyInfoManager;
using Lines = std::vector<std::string>;

// Keeps each logged line as "reporter: message" and drops the first and last arguments, so the
// expected texts below show only what the manager put in the message itself.
class LogLines : public r51core::IR51Logger {
public:
    Lines lines;
    void log(int, const std::string& reporter, const std::string& message,
             const std::optional<std::string>&) override {
        lines.push_back(reporter + ": " + message);
    }
    void setLoggingEnabled(bool) override {}
};

// The defaults describe an active zone without a position: status 1, and -1 for both coordinates.
// The id is derived from the name, so zone("game_loader") is expected natively as
// initZone(game_loader,banner,id_game_loader).
std::shared_ptr<backend::VO::BurstlyInfoVO> zone(const std::string& name, int status = 1, double x = -1,
                                                 double y = -1) {
    auto z = std::make_shared<backend::VO::BurstlyInfoVO>();
    z->name = name;
    z->ad_type = "banner";
    z->ad_id = "id_" + name;
    z->x = x;
    z->y = y;
    z->ad_status = status;
    return z;
}

// Both platforms' zones: one inactive, one with a position of its own.
BurstlyInfoManager::ZoneData bothPlatforms() {
    BurstlyInfoManager::ZoneData zones;
    for (const auto& z : {zone("game_loader"), zone("goo_game_loader"), zone("newspaper_banner", 0),
                          zone("goo_newspaper_banner", 0), zone("xpromo_tile", 1, 10, -1),
                          zone("goo_xpromo_tile", 1, 10, -1)}) {
        zones[*z->name] = z;
    }
    return zones;
}

class BurstlyInfoManagerTest : public ::testing::Test {
protected:
    testsupport::TempDir dir;
    std::shared_ptr<LogLines> logger = std::make_shared<LogLines>();
    Lines traces;
    platform::DebugOutput::Sink previousSink;
    // Declared before the manager reference, and members initialise in that order, so the
    // recording native side is installed before this fixture asks for the manager.
    std::shared_ptr<Lines> calls = nativetest::recordCalls(BurstlyExtension::EXTENSION_ID);
    BurstlyInfoManager& ads = BurstlyInfoManager::instance();

    void SetUp() override {
        platform::FileStore::instance().setRoot(platform::FileRoot::Storage, dir.path());
        r51core::R51::setLogger(logger);
        previousSink = platform::DebugOutput::setSink([this](std::string_view l) { traces.emplace_back(l); });
    }
    void TearDown() override {
        // The sink captures this fixture, so the former one has to be back before the fixture is
        // destroyed; a later trace would otherwise write into a dead object.
        platform::DebugOutput::setSink(previousSink);
        nativetest::forceOs(Os::Desktop);
    }
    // On `os`, initialised with both platforms' zones; the calls and lines recorded so far dropped.
    void startOn(Os os) {
        nativetest::forceOs(os);
        const auto zones = bothPlatforms();
        ads.initialize("app-1", &zones);
        // Emptied in place rather than replaced, since the native side holds the same shared list
        // and would go on filling the old one.
        calls->clear();
        logger->lines.clear();
        traces.clear();
    }
    // Matches any part of a line, so a test can name the zone without spelling out the rest of the
    // trace.
    [[nodiscard]] bool traced(const std::string& line) const {
        for (const auto& t : traces) {
            if (t.find(line) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(BurstlyInfoManagerTest, InitialisationTakesTheActiveZonesOfThePlatformByPrefix) {
    struct Case {
        Os os;
        Lines calls;
        Lines table;
    };
    const std::vector<Case> cases = {
        {Os::IOS,
         {"start(app-1)", "initZone(game_loader,banner,id_game_loader)",
          "initZone(xpromo_tile,banner,id_xpromo_tile,6)"},
         {"game_loader", "xpromo_tile"}},
        {Os::Android,
         {"start(app-1)", "initZone(goo_game_loader,banner,id_goo_game_loader)",
          "initZone(goo_xpromo_tile,banner,id_goo_xpromo_tile,6)"},
         {"goo_game_loader", "goo_xpromo_tile"}},
        // The desktop's ad layer is inert and no zone belongs to it.
        {Os::Desktop, {"start(app-1)"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(nativetest::osName(c.os));
        // Without the reset, the second and third cases would meet a manager already initialised
        // and record no calls.
        ads.reset();
        calls->clear();
        traces.clear();
        // Forced before initialize, which chooses between the plain names and the "goo_" names by
        // the running platform.
        nativetest::forceOs(c.os);
        const auto zones = bothPlatforms();
        ads.initialize("app-1", &zones);
        EXPECT_EQ(*calls, c.calls);
        Lines table;
        for (const auto& [name, record] : ads.zones()) {
            table.push_back(name);
            EXPECT_TRUE(traced("Initialized ad " + name));
        }
        EXPECT_EQ(table, c.table);
        EXPECT_TRUE(ads.isInitialized());
    }
}

TEST_F(BurstlyInfoManagerTest, MissingArgumentsFailAndLeaveTheLayerUnstarted) {
    nativetest::forceOs(Os::Android);
    const auto zones = bothPlatforms();
    // An absent id and an empty one are both refused with the same error.
    for (const auto& appID : {std::optional<std::string>(), std::optional<std::string>("")}) {
        try {
            ads.initialize(appID, &zones);
            ADD_FAILURE() << "no error for a missing app id";
        } catch (const platform::Error& e) {
            EXPECT_STREQ(e.what(), "Incorrect Parameters");
        }
    }
    EXPECT_THROW(ads.initialize("app-1", nullptr), platform::Error);
    EXPECT_FALSE(ads.isInitialized());
    // Not even "start" may have gone out: the arguments are checked before the native side is
    // touched.
    EXPECT_TRUE(calls->empty());
    // Not initialised: showing and hiding say nothing and reach nothing.
    ads.showZone("goo_game_loader");
    ads.hideZone("goo_game_loader");
    EXPECT_TRUE(calls->empty());
    EXPECT_TRUE(logger->lines.empty());
    // The flag stayed clear, so a later call may succeed.
    ads.initialize("app-1", &zones);
    EXPECT_TRUE(ads.isInitialized());
}

// Had the second call gone through, "start(app-2)" would be recorded and the new zone would be in
// the table. Instead one warning is logged and the first table stays whole.
TEST_F(BurstlyInfoManagerTest, ASecondInitialisationKeepsTheFirstTable) {
    startOn(Os::Android);
    BurstlyInfoManager::ZoneData other;
    other["goo_pregame_interstitial"] = zone("goo_pregame_interstitial");
    ads.initialize("app-2", &other);
    EXPECT_TRUE(calls->empty());
    EXPECT_EQ(logger->lines, Lines{"BurstlyInfoManager: WARNING : Initialization already done"});
    EXPECT_EQ(ads.zones().count("goo_pregame_interstitial"), 0U);
    EXPECT_EQ(ads.zones().count("goo_game_loader"), 1U);
}

// A coordinate of -1 means "not given". The tile's record holds 10,-1: a caller passing -1,-1 gets
// 10,-1, one passing 5,-1 gets 5,-1, and one passing 3,4 gets 3,4. Inactive zones and those of the
// other platform never entered the table, so both end in the same "not found" error.
TEST_F(BurstlyInfoManagerTest, ShowingUsesTheRecordsPositionUnlessTheCallerGivesOne) {
    startOn(Os::Android);
    struct Case {
        const char* what;
        std::string name;
        double x, y;
        Lines calls;
        Lines logs;
    };
    const std::vector<Case> cases = {
        {"no position of its own", "goo_game_loader", -1, -1, {"showZone(goo_game_loader,-1,-1)"}, {}},
        {"the record's position", "goo_xpromo_tile", -1, -1, {"showZone(goo_xpromo_tile,10,-1)"}, {}},
        {"x alone", "goo_xpromo_tile", 5, -1, {"showZone(goo_xpromo_tile,5,-1)"}, {}},
        {"the caller's position", "goo_xpromo_tile", 3, 4, {"showZone(goo_xpromo_tile,3,4)"}, {}},
        {"an inactive zone",
         "goo_newspaper_banner",
         -1,
         -1,
         {},
         {"BurstlyInfoManager: ERROR : Show Ad Failed : Ad not found"}},
        {"the other platform's zone",
         "game_loader",
         -1,
         -1,
         {},
         {"BurstlyInfoManager: ERROR : Show Ad Failed : Ad not found"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        calls->clear();
        logger->lines.clear();
        traces.clear();
        ads.showZone(c.name, c.x, c.y);
        EXPECT_EQ(*calls, c.calls);
        EXPECT_EQ(logger->lines, c.logs);
        // The trace is expected exactly when a native call is: a refused zone leaves an error in
        // the log but no "shown" trace.
        EXPECT_EQ(traced("shown ad " + c.name), !c.calls.empty());
    }
}

// The inactive banner is absent from the table, so only the first call reaches the native side.
// The logged text is compared whole, and its punctuation differs from the one for showing.
TEST_F(BurstlyInfoManagerTest, HidingAnUnknownZoneLogsItsOwnText) {
    startOn(Os::IOS);
    ads.hideZone("game_loader");
    ads.hideZone("newspaper_banner");
    EXPECT_EQ(*calls, Lines{"hideZone(game_loader)"});
    EXPECT_EQ(logger->lines, Lines{"BurstlyInfoManager: ERROR: Hide Ad Failed : Ad not found"});
}

TEST_F(BurstlyInfoManagerTest, ThePlayersSwitchStopsShowingButNotHiding) {
    startOn(Os::IOS);
    // The first read stores true.
    ads.showZone("game_loader");
    EXPECT_EQ(*calls, Lines{"showZone(game_loader,-1,-1)"});
    const auto stored =
        r51core::utils::SharedObjectUtils::getSharedObject(BurstlyInfoManager::SHOW_BURSTLY_ADS);
    // Stops the test here when nothing was stored, as the next line dereferences the result.
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->get("boolean").asBool());

    calls->clear();
    (void)r51core::utils::SharedObjectUtils::setBooleanSO(BurstlyInfoManager::SHOW_BURSTLY_ADS, false);
    ads.showZone("game_loader");
    // With the switch off, even an unknown name logs no error, so the switch is consulted before
    // the table is searched.
    ads.showZone("unknown_zone");
    ads.hideZone("game_loader");
    EXPECT_EQ(*calls, Lines{"hideZone(game_loader)"});
    EXPECT_TRUE(logger->lines.empty());
}

} // namespace
