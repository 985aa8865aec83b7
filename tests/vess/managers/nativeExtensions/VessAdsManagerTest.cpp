/*
 * Checks when the ad start-up may run and what it then asks of the ad extension. The fixture
 * serves rule and zone tables, sets launch parameters and an A/B list, and the tests compare the
 * recorded extension calls as text lines such as "start(android-app)". The gate, the zone info
 * manager, the launch parameters and the forced operating system are shared by the whole process,
 * so load resets before it serves and TearDown goes back to desktop. Tests that depend on the
 * system force it before they initialize the gate, because app id, bundle id and zone names are
 * chosen by it.
 */
#include "vess/managers/nativeExtensions/VessAdsManager.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/storage/FileStore.h"
#include "r51core/Game.h"
#include "support/TempDir.h"
#include "vess/managers/StaticDataFixture.h"
#include "vess/managers/nativeExtensions/BurstlyEnum.h"
#include "vess/managers/nativeExtensions/BurstlyExtension.h"
#include "vess/managers/nativeExtensions/BurstlyInfoManager.h"
#include "vess/managers/nativeExtensions/NativeFakes.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/TutorialTestRun.h"

namespace vess::testing {
namespace {

using managers::nativeExtensions::BurstlyEnum;
using managers::nativeExtensions::BurstlyExtension;
using managers::nativeExtensions::BurstlyInfoManager;
using managers::nativeExtensions::VessAdsManager;
using nativetest::Os;
using Lines = std::vector<std::string>;

// The ad id is derived from the name, so "goo_game_loader" turns up in the recorded calls as
// "id_goo_game_loader". The default position of -1, -1 comes back unchanged in the showZone lines.
Value zoneRow(const std::string& name, int status = 1, double x = -1, double y = -1) {
    Value v = Value::typedObject("r51core.nativeExtensions.Burstly.BurstlyInfoVO");
    v.set("name", Value(name));
    v.set("ad_type", Value("interstitial"));
    v.set("ad_id", Value("id_" + name));
    v.set("x", Value(x));
    v.set("y", Value(y));
    v.set("ad_status", Value(status));
    return v;
}

Value object(std::initializer_list<std::pair<const char*, Value>> fields) {
    Value v = Value::object();
    for (const auto& [k, f] : fields) {
        v.set(k, f);
    }
    return v;
}

// The launch parameters of a device build with every ad and bundle key.
Value deviceVars(std::initializer_list<std::pair<const char*, Value>> more = {}) {
    Value v = object({{"burstly_app_id", Value("ios-app")},
                      {"burstly_app_android_id", Value("android-app")},
                      {"rvt_ios_bundle_app_id", Value("com.orvane.ios")},
                      {"rvt_android_bundle_app_id", Value("com.orvane.android")}});
    for (const auto& [k, f] : more) {
        v.set(k, f);
    }
    return v;
}

class VessAdsManagerTest : public StaticDataFixture {
protected:
    testsupport::TempDir dir;
    // The recorder is installed while the fixture is constructed, before SetUp, so the list also
    // catches calls made during loading. Tests that check a second run clear it in between.
    std::shared_ptr<Lines> calls = nativetest::recordCalls(BurstlyExtension::EXTENSION_ID);
    VessAdsManager& gate = VessAdsManager::instance();

    void SetUp() override {
        StaticDataFixture::SetUp();
        platform::FileStore::instance().setRoot(platform::FileRoot::Storage, dir.path());
    }
    void TearDown() override {
        // The forced system is process-wide and would otherwise leak into the next test.
        nativetest::forceOs(Os::Desktop);
        StaticDataFixture::TearDown();
    }
    // The rules and zones loaded afresh, with the launch parameters and A/B list given.
    void load(std::vector<Value> rules, Value vars, Value abTests = Value(nullptr),
              std::vector<Value> zones = {}) {
        // The managers are singletons and one test may call load many times, so the state of the
        // previous round has to go before new tables are served.
        resetAll();
        gate.reset();
        serveMeta("data.binary");
        std::vector<Value> rows = std::move(rules);
        // Without zones the BurstlyInfoVO table is left out of the data altogether instead of
        // being served empty. The test for a start without zone data relies on this difference.
        serve("data.binary", zones.empty() ? dataFile({{"RuleVO", rows}})
                                           : dataFile({{"RuleVO", rows}, {"BurstlyInfoVO", zones}}));
        // Counted from zero in each round, so that the check below proves exactly one ready signal
        // for this load.
        readyCount = 0;
        start();
        settle();
        ASSERT_EQ(1, readyCount);
        // Runs after the data are ready, because the rules come from the table just served.
        managers::RuleManager::instance().initialize();
        r51core::Game::setFlashVars(std::move(vars));
        // A null value leaves the A/B list unset, which is a different case from a list that lacks
        // the burstly entry. The gate test covers both.
        if (!abTests.isNull()) {
            r51core::managers::ABTestManager::instance().setAbTestShardList(std::move(abTests));
        }
    }
    static std::vector<Value> openRules() {
        return {rule("burstly", "payer", Value("1")), rule("burstly", "nonpayer", Value("1"))};
    }
};

// Each row changes one input of the gate. An A/B value of 1 closes it and 2 opens it, whether
// given as plain text or as a record with a value field, and a missing list or entry leaves the
// decision to the rules.
TEST_F(VessAdsManagerTest, TheGateAsksLevelPayerRulesThenTheABValue) {
    struct Case {
        const char* what;
        std::vector<Value> rules;
        Value vars;
        Value abTests;
        bool open;
    };
    const Value payer = object({{"isPayer", Value(true)}, {"level", Value(5)}});
    const Value nonPayer = object({{"isPayer", Value(false)}, {"level", Value(5)}});
    // The level limit is inclusive: level 5 with min_level 5 passes, while a missing level fails
    // against min_level 2. The payer and nonpayer rules are separate, so payer 0 shuts out a payer
    // and leaves a non-payer in. With isPayer given as the text "true" the gate is closed by payer
    // 0, although nonpayer 1 would have let a non-payer through.
    std::vector<Case> cases = {
        {"no isPayer and level, a positive min_level",
         {rule("burstly", "payer", Value("1")), rule("burstly", "nonpayer", Value("1")),
          rule("burstly", "min_level", Value("2"))},
         Value::object(),
         Value(nullptr),
         false},
        {"open rules, no A/B list: a non-payer", openRules(), nonPayer, Value(nullptr), true},
        {"open rules, no A/B entry: a payer", openRules(), payer, object({{"other", Value("1")}}), true},
        {"level at min_level",
         {rule("burstly", "payer", Value("1")), rule("burstly", "nonpayer", Value("1")),
          rule("burstly", "min_level", Value("5"))},
         payer,
         Value(nullptr),
         true},
        {"A/B text 1", openRules(), nonPayer, object({{"is_burstly_enabled", Value("1")}}), false},
        {"A/B record with value 1", openRules(), nonPayer,
         object({{"is_burstly_enabled", object({{"value", Value("1")}})}}), false},
        {"A/B text 2", openRules(), nonPayer, object({{"is_burstly_enabled", Value("2")}}), true},
        {"A/B record with value 2", openRules(), payer,
         object({{"is_burstly_enabled", object({{"value", Value("2")}})}}), true},
        {"a payer with payer 0",
         {rule("burstly", "payer", Value("0")), rule("burstly", "nonpayer", Value("1"))},
         payer,
         Value(nullptr),
         false},
        {"a non-payer with payer 0",
         {rule("burstly", "payer", Value("0")), rule("burstly", "nonpayer", Value("1"))},
         nonPayer,
         Value(nullptr),
         true},
        {"no burstly rules: a payer", {}, payer, Value(nullptr), false},
        {"no burstly rules: a non-payer", {}, nonPayer, Value(nullptr), false},
        {"isPayer as text",
         {rule("burstly", "payer", Value("0")), rule("burstly", "nonpayer", Value("1"))},
         object({{"isPayer", Value("true")}}),
         Value(nullptr),
         false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        load(c.rules, c.vars, c.abTests);
        EXPECT_EQ(gate.isBurstlyEnabled(), c.open);
    }
}

// Desktop gets no bundle id even with both keys present, and Android gets none when its key is
// missing, so callers have to handle an empty optional. No static data are needed here, just the
// launch parameters.
TEST_F(VessAdsManagerTest, TheBundleIdIsThePlatformsOwn) {
    struct Case {
        Os os;
        Value vars;
        std::optional<std::string> bundle;
    };
    const std::vector<Case> cases = {
        {Os::IOS, deviceVars(), "com.orvane.ios"},
        {Os::Android, deviceVars(), "com.orvane.android"},
        {Os::Desktop, deviceVars(), std::nullopt},
        {Os::Android, Value::object(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(nativetest::osName(c.os));
        nativetest::forceOs(c.os);
        r51core::Game::setFlashVars(c.vars);
        EXPECT_EQ(gate.getBundleID(), c.bundle);
    }
}

TEST_F(VessAdsManagerTest, AClosedGateLeavesTheAdLayerAndTheTableAlone) {
    nativetest::forceOs(Os::Android);
    // The empty rule list is what closes the gate. App ids and a matching zone are supplied, so
    // that neither can be the reason for the silence.
    load({}, deviceVars(), Value(nullptr), {zoneRow("goo_game_loader")});
    gate.initialize();
    EXPECT_TRUE(traced("burstly has been disabled by AB tests"));
    // A null table means that the start-up never got as far as asking for zones; an open gate
    // without zone data leaves an empty table instead.
    EXPECT_EQ(gate._zoneData, nullptr);
    EXPECT_FALSE(BurstlyInfoManager::instance().isInitialized());
    EXPECT_TRUE(calls->empty());
}

TEST_F(VessAdsManagerTest, TheStartUpShowsItsAdsOnlyAfterTheTutorialAndHidesTheLoaderLater) {
    nativetest::forceOs(Os::Android);
    // Five rows with four names. The name "game_loader" lacks the prefix used on Android, and the
    // tile comes twice, first with status 1 and then with status 0.
    const std::vector<Value> zones = {zoneRow("goo_game_loader"), zoneRow("goo_pregame_interstitial"),
                                      zoneRow("game_loader"), zoneRow("goo_xpromo_tile", 1, 10, -1),
                                      zoneRow("goo_xpromo_tile", 0)};
    load(openRules(), deviceVars(), Value(nullptr), zones);
    tutorialtest::setReturningPlayerWithout({VessAdsManager::STARTUP_ADS_TUTORIAL});
    gate.initialize();
    // A name given twice keeps the later record.
    ASSERT_TRUE(gate._zoneData);
    EXPECT_EQ(gate._zoneData->size(), 4U);
    EXPECT_EQ(gate._zoneData->at("goo_xpromo_tile")->ad_status, 0);
    // The lookup goes by name alone, so a zone with status 0 still counts as present.
    EXPECT_TRUE(gate.hasZone("goo_xpromo_tile"));
    // Of the four zones in the table just the loader and the interstitial reach the ad layer, and
    // no showZone line follows because the start-up tutorial is still unplayed.
    EXPECT_EQ(*calls,
              (Lines{"start(android-app)", "initZone(goo_game_loader,interstitial,id_goo_game_loader)",
                     "initZone(goo_pregame_interstitial,interstitial,id_goo_pregame_interstitial)"}));

    // The tutorial played: the next run shows the loader and the interstitial, then hides the loader.
    calls->clear();
    tutorialtest::setReturningPlayersTutorialProgress();
    ASSERT_TRUE(tutorial::TutorialManager::instance().isTutorialPlayed(VessAdsManager::STARTUP_ADS_TUTORIAL));
    gate.initialize();
    // The second run repeats neither start nor initZone; it goes straight to showing.
    EXPECT_EQ(*calls, (Lines{"showZone(goo_game_loader,-1,-1)", "showZone(goo_pregame_interstitial,-1,-1)"}));
    // One millisecond short of the delay nothing is hidden, and the next millisecond triggers the
    // hide, which pins the delay exactly.
    time.advance(VessAdsManager::GAME_LOADER_HIDE_DELAY_MS - 1);
    EXPECT_EQ(calls->size(), 2U);
    time.advance(1);
    EXPECT_EQ(calls->back(), "hideZone(goo_game_loader)");
    time.advance(10000);
    EXPECT_EQ(calls->size(), 3U) << "the interstitial is left to the ad layer";
}

TEST_F(VessAdsManagerTest, ZonesArrivingAfterTheStartEnterTheTableButNeverTheAdLayer) {
    nativetest::forceOs(Os::IOS);
    load(openRules(), deviceVars());
    // No zone data loaded yet: the request waits for it.
    gate.initialize();
    // The table exists but is empty, unlike after a closed gate, where the pointer stays null.
    // With no zones known, the extension gets its start call with the iOS app id and no initZone
    // line.
    ASSERT_TRUE(gate._zoneData);
    EXPECT_TRUE(gate._zoneData->empty());
    EXPECT_EQ(*calls, Lines{"start(ios-app)"});
    EXPECT_TRUE(BurstlyInfoManager::instance().zones().empty());
}

TEST_F(VessAdsManagerTest, AnAndroidBuildWithoutItsAppIdStartsNothingAndSaysNothing) {
    nativetest::forceOs(Os::Android);
    // Just the iOS app id is given, so a fallback to it on Android would show up as a start call.
    // The rules are open, the zone exists and the tutorial is played, which leaves the missing id
    // as the one thing that stops the start-up.
    load(openRules(), object({{"burstly_app_id", Value("ios-app")}}), Value(nullptr),
         {zoneRow("goo_game_loader")});
    tutorialtest::setReturningPlayersTutorialProgress();
    traces.clear();
    gate.initialize();
    EXPECT_TRUE(calls->empty());
    EXPECT_FALSE(BurstlyInfoManager::instance().isInitialized());
    EXPECT_FALSE(logger->contains("Ad not found"));
    // The loader's hide is never armed: the start-up stopped at the refused start.
    time.advance(5000);
    EXPECT_TRUE(calls->empty());
}

TEST_F(VessAdsManagerTest, ZoneNamesFollowThePlatform) {
    nativetest::forceOs(Os::IOS);
    EXPECT_EQ(BurstlyEnum::gameLoader(), "game_loader");
    EXPECT_EQ(BurstlyEnum::xPromoTile(), "xpromo_tile");
    // Desktop shares the prefixed names with Android, so iOS is the one system here with bare
    // names.
    for (Os os : {Os::Android, Os::Desktop}) {
        nativetest::forceOs(os);
        EXPECT_EQ(BurstlyEnum::postgameInterstitial(), "goo_postgame_interstitial");
        EXPECT_EQ(BurstlyEnum::promopageBanner(), "goo_promopage_banner");
    }
}

} // namespace
} // namespace vess::testing
