/*
 * Drives the achievement manager from both ends: definitions and rules go into the static data,
 * the player's state arrives through the P1 and P2 answers or as pushed batch data, and the
 * results are read from getters, events, sent calls and the Google Play report. Free helpers build
 * the payloads, and the fixture passes them through the gateway. The usual order is start(), then
 * deliverStartupData(), then deliverProgress(), while some tests check what another order does.
 * The manager is one shared instance, so repeated start() calls in a loop act on the same object.
 */
#include "vess/achievements/AchievementManager.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/VO/AchievementTypeVO.h"
#include "backend/VO/MacroAchievementTypeVO.h"
#include "platform/display/Capabilities.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "vess/achievements/AchievementCommand.h"
#include "vess/achievements/AchievementEvent.h"
#include "vess/achievements/AchievementIconUrlEnum.h"
#include "vess/gamedata2/GameDataFixture.h"
#include "vess/viz/VIZManager.h"
#include "vxk/VXKManager.h"
#include "vxk/support/FakeVxkNative.h"

namespace achievementtest {
namespace {

using gamedata2::SentCall;
using gamedata2::Value;
using vess::achievements::AchievementManager;
using Keys = std::vector<std::string>;

constexpr const char* TRIGGER = "achievement.registerAchievementCategoryForUpdate";
constexpr const char* ERROR_LOG = "http://errors.test/errorlog/logError";

// The Google key is derived from the key, so "hub" gives "gp_hub". record() derives it the same
// way, which lets the expected submissions be read off the type key. An empty image stands for a
// type without an icon.
std::shared_ptr<backend::VO::AchievementTypeVO> type(const std::string& key, const std::string& category,
                                                     std::uint32_t threshold, int order = 0,
                                                     const std::string& image = "") {
    auto t = std::make_shared<backend::VO::AchievementTypeVO>();
    t->key = key;
    t->achievement_category = category;
    t->threshold = threshold;
    t->order = order;
    t->google_key = "gp_" + key;
    t->image_url = image;
    return t;
}

std::shared_ptr<backend::VO::MacroAchievementTypeVO> macro(const std::string& key, const std::string& keys,
                                                           const std::string& image = "") {
    auto m = std::make_shared<backend::VO::MacroAchievementTypeVO>();
    m->key = key;
    m->achievement_type_keys = keys;
    m->image_url = image;
    return m;
}

// Builds one player record as the server sends it. In these tests status 1 is an open record and 2
// a done one, and the count is held against the threshold of the type.
Value record(const std::string& typeKey, const std::string& macroKey, std::uint32_t count,
             std::uint32_t status) {
    Value v = Value::object();
    v.set("achievement_type_key", Value(typeKey));
    v.set("macro_achievement_type_key", Value(macroKey));
    v.set("google_key", Value("gp_" + typeKey));
    v.set("count", Value(static_cast<double>(count)));
    v.set("status", Value(static_cast<double>(status)));
    return v;
}

Value startupInfo(std::vector<Value> records) {
    Value info = Value::object();
    info.set("userAchievementVOList", Value::array(std::move(records)));
    return info;
}

Value progress(std::vector<Value> updated, Keys completed = {}) {
    Value v = Value::object();
    v.set("updatedUserAchievementVOList", Value::array(std::move(updated)));
    Value keys = Value::array();
    for (const auto& k : completed) {
        keys.push(Value(k));
    }
    v.set("completedMacroAchievementTypeKeyList", keys);
    return v;
}

// Takes the place of Google Play and keeps each submission as key and percent in one string, such
// as "gp_played 100", in order of arrival. signedIn is public so that a test can flip it between
// reports.
class RecordingGooglePlay : public vess::achievements::GooglePlayAchievements {
public:
    bool signedIn = true;
    Keys submitted;
    [[nodiscard]] bool authenicated() const override { return signedIn; }
    void submitAchievement(const std::string& key, std::int64_t percent) override {
        submitted.push_back(key + " " + std::to_string(percent));
    }
};

// The manager over the real gateway and static-data registry: the definitions of three groups, the
// rules of the reported actions and the default icon, and the player's data delivered as P1 and P2.
class Achievements : public gamedata2::GameDataFixture {
protected:
    AchievementManager& manager = AchievementManager::instance();

    void SetUp() override {
        GameDataFixture::SetUp();
        // Two actions are reported here, "tapped" and "ask_gift". "scene_complete" is left out
        // although an achievement counts it, and the trigger test depends on that gap.
        putRules({},
                 {{"quest", {{"fe_quest_action_trigger", "tapped,ask_gift"}, {"default_icon", "q.png"}}}});
    }

    // "islands" of the hub (order 2) and a kingdom (order 1); "gifts" of asking; "broken" naming an
    // achievement that does not exist; "empty" naming none.
    void putDefinitions() {
        // The thresholds carry the later cases: hub is reached at 2, kingdom at 1, played at 10,
        // and ask at 0, which a count of 0 already meets.
        putTable("AchievementTypeVO",
                 std::vector<std::shared_ptr<backend::VO::AchievementTypeVO>>{
                     type("hub", "tapped", 2, 2, "hub_icon"), type("kingdom", "tapped", 1, 1),
                     type("ask", "ask_gift", 0), type("played", "scene_complete", 10)});
        // The key list puts hub before kingdom while their order values are 2 and 1, so a test can
        // tell sorting by order from plain list order.
        putTable("MacroAchievementTypeVO",
                 std::vector<std::shared_ptr<backend::VO::MacroAchievementTypeVO>>{
                     macro("islands", "hub,kingdom", "islands_icon"), macro("gifts", "ask"),
                     macro("broken", "kingdom,nowhere"), macro("empty", "")});
    }
    // The tables are filled before initialize(), because a trigger asked for without definitions
    // is neither sent nor called back.
    void start() {
        putDefinitions();
        manager.initialize();
    }
    // P1, then P2 with the player's achievements.
    void deliverStartupData(const Value& achievementInfo) {
        // Each answer goes to the newest sent call, so flush() must have put the request out
        // before sent().back() is read.
        auto& data = vess::managers::UserInitialDataManager::instance();
        data.initialize();
        flush();
        Value p1 = Value::object();
        for (const char* key : vess::managers::UserInitialDataManager::P1Call) {
            p1.set(key, Value::object());
        }
        answer(sent().back(), p1);
        flush();
        // A failed ASSERT leaves only this helper, not the test that called it, so the test would
        // go on without its start-up data.
        ASSERT_EQ(sent().back().command, "user.getP2Data");
        Value p2 = Value::object();
        p2.set("userNeighbors", Value::object());
        p2.set("userAchievementInfo", achievementInfo);
        answer(sent().back(), p2);
        forgetCalls();
    }
    // Takes a bare Value rather than a built record, so a test can also push something malformed,
    // such as a string, under the progress key.
    void deliverProgress(const Value& record) {
        Value batch = Value::object();
        batch.set(AchievementManager::USER_ACHIEVEMENT_PROGRESS, record);
        pushBatchData(batch);
    }
    [[nodiscard]] std::optional<std::uint32_t> macroStatus(const std::string& key) const {
        const auto m = manager.getUserMacroAchievementVOByMacroAchievementTypeKey(key);
        return m ? std::optional<std::uint32_t>(m->status) : std::nullopt;
    }
    // Flushes first, since a call still queued would be missed, then lists each trigger as
    // category and data, such as "tapped:qel".
    [[nodiscard]] Keys triggers() {
        flush();
        Keys out;
        for (const auto& call : sent()) {
            if (call.command == TRIGGER) {
                out.push_back(call.args.at(0).asString() + ":" + call.args.at(1).asString());
            }
        }
        return out;
    }
};

TEST_F(Achievements, TheStartupStateWaitsForP2OrTakesItAtOnce) {
    listen({vess::achievements::AchievementEvent::ACHIEVEMENTS_REFRESHED,
            vess::achievements::AchievementEvent::ACHIEVEMENT_MANAGER_INITIALISED});
    start();
    EXPECT_FALSE(manager.isReady());
    deliverStartupData(startupInfo({record("hub", "islands", 1, 1)}));
    EXPECT_TRUE(manager.isReady());
    EXPECT_EQ(events, (Keys{"ACHIEVEMENTS_REFRESHED", "ACHIEVEMENT_MANAGER_INITIALISED"}));
    ASSERT_TRUE(manager.getUserAchievementVOByAchievementAndMacroAchievementTypeKey("hub", "islands"));
    EXPECT_EQ(macroStatus("islands"), 1U);

    // A second start with P2 already in: asked and applied at once.
    events.clear();
    manager.initialize();
    EXPECT_TRUE(manager.isReady());
    EXPECT_EQ(events, (Keys{"ACHIEVEMENTS_REFRESHED", "ACHIEVEMENT_MANAGER_INITIALISED"}));
}

// The cases trace the rule: {2, 1} and {1, 2} hold an open record, so the group is 1 wherever that
// record stands; {2, 4} has none, so the last status, 4, wins over 2.
TEST_F(Achievements, AMacroIsInProgressOnceOneRecordIsElseItTakesItsLastRecordsStatus) {
    struct Case {
        std::vector<std::uint32_t> statuses;
        std::uint32_t macro;
    };
    for (const auto& c : std::vector<Case>{{{2, 1}, 1}, {{1, 2}, 1}, {{2, 4}, 4}, {{2, 2}, 2}}) {
        start();
        std::vector<Value> records;
        const Keys typeKeys = {"hub", "kingdom"};
        for (std::size_t i = 0; i < c.statuses.size(); ++i) {
            records.push_back(record(typeKeys[i], "islands", 0, c.statuses[i]));
        }
        manager.applyUserAchievementInfo(startupInfo(records));
        EXPECT_EQ(macroStatus("islands"), c.macro) << c.statuses[0] << "," << c.statuses[1];
    }
}

TEST_F(Achievements, ProgressRecordsSetTheMacroFromTheLocalRecords) {
    start();
    deliverStartupData(startupInfo({record("hub", "islands", 1, 1), record("kingdom", "islands", 0, 1)}));

    // Another achievement of the group done while the hub is open: 1, though the record lists it done.
    deliverProgress(progress({record("kingdom", "islands", 1, 2)}, {"islands"}));
    // The listing of "islands" as completed loses against the local records: hub is still 1, so
    // the group stays open and is not counted as completed this run.
    EXPECT_EQ(macroStatus("islands"), 1U);
    EXPECT_EQ(
        manager.getUserAchievementVOByAchievementAndMacroAchievementTypeKey("kingdom", "islands")->status,
        2U);
    EXPECT_TRUE(manager.completedThisRun().empty());

    // The last open one: the group is complete.
    deliverProgress(progress({record("hub", "islands", 2, 2)}));
    EXPECT_EQ(macroStatus("islands"), 2U);
    EXPECT_EQ(manager.completedThisRun(), Keys{"islands"});

    // A group listed completed that no record of this reply touches keeps 2.
    deliverProgress(progress({}, {"gifts"}));
    // "gifts" has no player record at all, so its status can only come from the completed list.
    EXPECT_EQ(macroStatus("gifts"), 2U);
    EXPECT_EQ(manager.completedThisRun(), (Keys{"islands", "gifts"}));
}

TEST_F(Achievements, ProgressOfUnknownGroupsAndMalformedValuesIsSkipped) {
    start();
    deliverStartupData(startupInfo({}));
    // The unknown group comes first in the reply, so the record after it shows that skipping one
    // entry does not end the loop.
    deliverProgress(progress({record("hub", "nowhere", 1, 1), record("hub", "islands", 1, 1)}));
    EXPECT_TRUE(sawTrace("[AchievementManager] MacroAchievementTypeVO not found for key: nowhere"));
    EXPECT_FALSE(manager.getUserAchievementVOByAchievementAndMacroAchievementTypeKey("hub", "nowhere"));
    EXPECT_TRUE(manager.getUserAchievementVOByAchievementAndMacroAchievementTypeKey("hub", "islands"));

    deliverProgress(Value("not a record"));
    EXPECT_EQ(macroStatus("islands"), 1U);

    // A group naming an achievement that does not exist can never complete.
    deliverProgress(progress({record("kingdom", "broken", 1, 2)}));
    EXPECT_EQ(macroStatus("broken"), 1U);
}

TEST_F(Achievements, TheStartupStateReplacesProgressThatCameBeforeIt) {
    start();
    deliverProgress(progress({record("hub", "islands", 1, 1)}));
    // Progress is taken even before P2. Without this check the test could pass with the early
    // record never stored.
    ASSERT_EQ(manager.getUserAchievementVOByAchievementAndMacroAchievementTypeKey("hub", "islands")->count,
              1U);
    deliverStartupData(startupInfo({record("hub", "islands", 2, 2)}));
    EXPECT_EQ(manager.getUserAchievementVOByAchievementAndMacroAchievementTypeKey("hub", "islands")->count,
              2U);
}

TEST_F(Achievements, TheTriggerSendsOnlyForAReportedCategoryThatSomeAchievementCounts) {
    struct Case {
        std::string category;
        std::string data;
        bool sent;
        // False in every row, for two reasons: a sent trigger calls back only when answered, and
        // nothing answers here, while an unreported category drops the callback without running
        // it.
        bool calledBack;
    };
    start();
    for (const auto& c : std::vector<Case>{
             {"tapped", "qel", true, false}, // the data is never compared: the server decides
             {"tapped", "anything at all", true, false},
             {"ask_gift", "amber", true, false},
             {"scene_complete", "s1", false, false}, // counted, but not one the client reports
             {"play_video", "v", false, false},      // neither reported nor counted
         }) {
        forgetCalls();
        bool called = false;
        manager.checkAnyAchievementToUpdate(c.category, c.data, [&called] { called = true; });
        EXPECT_EQ(triggers(), c.sent ? Keys{c.category + ":" + c.data} : Keys{}) << c.category;
        EXPECT_EQ(called, c.calledBack) << c.category;
    }

    // Reported, but no achievement counts it: the callback runs at once.
    putRules({}, {{"quest", {{"fe_quest_action_trigger", "tapped,ask_gift,play_story"}}}});
    forgetCalls();
    bool called = false;
    manager.checkAnyAchievementToUpdate("play_story", "s", [&called] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_TRUE(triggers().empty());
    // Three rows of the table were sent; the two unreported categories and "play_story" add
    // nothing to the count.
    EXPECT_EQ(manager.triggersSent(), 3);
}

TEST_F(Achievements, NoTriggerBeforeTheDefinitionsAreIn) {
    manager.initialize();
    bool called = false;
    // The request is dropped, not queued: definitions that arrive afterwards do not send it, and
    // the callback stays unrun too.
    manager.checkAnyAchievementToUpdate("tapped", "qel", [&called] { called = true; });
    putDefinitions();
    EXPECT_TRUE(triggers().empty());
    EXPECT_FALSE(called);
}

TEST_F(Achievements, AFailedTriggerIsLoggedAsErrorTwoOnlyWhenTheCallerWaits) {
    vess::viz::VIZManager::instance().setErrorLoggerURL(ERROR_LOG);
    start();
    auto errorPosts = [this] {
        Keys out;
        for (const auto& r : http->requests()) {
            if (r.url == ERROR_LOG) {
                out.push_back(r.body);
            }
        }
        return out;
    };
    manager.checkAnyAchievementToUpdate("tapped", "qel");
    flush();
    answerFailure(sent().back());
    EXPECT_TRUE(errorPosts().empty()) << "without a callback only the data manager's handling applies";

    int called = 0;
    manager.checkAnyAchievementToUpdate("tapped", "qel", [&called] { ++called; });
    flush();
    answerFailure(sent().back());
    time.advance(1);
    const auto posts = errorPosts();
    ASSERT_EQ(posts.size(), 1U);
    // rfind with position 0 matches only at the very start, so the body has to begin with the
    // error number.
    EXPECT_EQ(posts[0].rfind("errorMsg=2", 0), 0U) << posts[0];
    EXPECT_NE(posts[0].find("AchievementManager.registerAchievementUpdateFailure"), std::string::npos)
        << posts[0];
    EXPECT_EQ(called, 0);

    manager.checkAnyAchievementToUpdate("tapped", "qel", [&called] { ++called; });
    flush();
    answer(sent().back(), Value::object());
    // Only the answered call ran its callback; had the failed one run too, the count would be 2.
    EXPECT_EQ(called, 1);
}

TEST_F(Achievements, ResetClearsTheStateOnlyOnceItWasReady) {
    start();
    deliverProgress(progress({record("hub", "islands", 1, 1)}));
    // A reset before P2 has two separate effects: the records stay, but progress that comes later
    // is no longer taken.
    manager.reset();
    EXPECT_EQ(macroStatus("islands"), 1U) << "nothing cleared before the start-up state";
    deliverProgress(progress({record("kingdom", "islands", 1, 2)}));
    EXPECT_FALSE(manager.getUserAchievementVOByAchievementAndMacroAchievementTypeKey("kingdom", "islands"))
        << "progress after a reset belongs to the old start";

    start();
    deliverStartupData(startupInfo({record("hub", "islands", 1, 1)}));
    ASSERT_TRUE(manager.isReady());
    manager.reset();
    EXPECT_FALSE(manager.isReady());
    EXPECT_FALSE(macroStatus("islands"));
    EXPECT_FALSE(manager.getUserAchievementVOByAchievementAndMacroAchievementTypeKey("hub", "islands"));
    manager.reset();
    EXPECT_FALSE(manager.isReady());
}

TEST_F(Achievements, TheFirstOpenRecordIsMadeOnceAndFollowsTheOrder) {
    start();
    deliverStartupData(startupInfo({}));
    // The player has no records, so the getter itself makes one for the first open achievement,
    // with count 0 and status 1.
    const auto first = manager.getNonCompletedAchievement("islands");
    ASSERT_TRUE(first);
    EXPECT_EQ(backend::VO::textOf(first->achievement_type_key), "kingdom") << "order 1 before order 2";
    EXPECT_EQ(backend::VO::textOf(first->google_key), "gp_kingdom");
    EXPECT_EQ(first->count, 0U);
    EXPECT_EQ(first->status, 1U);
    // Compares pointers: the second call must return the record made by the first, not an equal
    // copy.
    EXPECT_EQ(manager.getNonCompletedAchievement("islands"), first);

    deliverProgress(progress({record("kingdom", "islands", 1, 2)}));
    const auto next = manager.getNonCompletedAchievement("islands");
    ASSERT_TRUE(next);
    EXPECT_EQ(backend::VO::textOf(next->achievement_type_key), "hub");
    deliverProgress(progress({record("hub", "islands", 2, 2)}));
    // Two causes give null here: a group with all its achievements done, and a group without a
    // definition.
    EXPECT_FALSE(manager.getNonCompletedAchievement("islands"));
    EXPECT_FALSE(manager.getNonCompletedAchievement("no_such_group"));
}

TEST_F(Achievements, DefinitionsAndIcons) {
    start();
    auto* data = manager.achievementStaticData();
    ASSERT_NE(data, nullptr);
    // The broken group's list leaves out the key with no achievement; the empty group is not indexed.
    ASSERT_EQ(data->getMacroAchievementTypeVOByKey("broken")->achievements.size(), 1U);
    EXPECT_FALSE(data->getMacroAchievementTypeVOByKey("empty"));
    EXPECT_EQ(data->getAchievementTypeVOByCategory("tapped").size(), 2U);
    EXPECT_TRUE(data->getAchievementTypeVOByCategory("nothing").empty());

    EXPECT_EQ(data->getIconUrlForMacroAchievement("islands"),
              "$CATALOG$/img/quests/$UISCALE$/islands_icon.jxr");
    EXPECT_EQ(data->getIconUrlForMacroAchievement("gifts"), std::nullopt) << "an empty image_url";
    EXPECT_EQ(data->getIconUrlForMacroAchievement("missing"), std::nullopt);
    EXPECT_EQ(data->getIconUrlForAchievementTask("hub"), "$CATALOG$/img/quests/tasks/$UISCALE$/hub_icon.jxr");
    EXPECT_EQ(data->getIconUrlForAchievementTask("kingdom"), std::nullopt);
    // The rule's "q.png" is used with its own extension; unlike the image names above, it gets no
    // ".jxr".
    EXPECT_EQ(vess::achievements::AchievementIconUrlEnum::default_icon(),
              "$CATALOG$/img/quests/$UISCALE$/q.png");

    // The player's group record reaches its definition through the manager.
    const backend::VO::UserMacroAchievementVO islands("islands", 1);
    EXPECT_EQ(islands.getStaticAchievementData(), data->getMacroAchievementTypeVOByKey("islands"));
    EXPECT_FALSE(backend::VO::UserMacroAchievementVO("empty", 1).getStaticAchievementData());
}

TEST_F(Achievements, AnAchievementIsActiveUntilItsCountReachesTheThreshold) {
    start();
    struct Case {
        const char* type;
        std::uint32_t count;
        std::uint32_t status;
        bool active;
    };
    // hub needs 2: count 1 is active, count 2 is not, even with status 1. Status 4 is inactive
    // although 0 is below 2. For "ask" the threshold of 0 is met by count 0, and a type without a
    // definition is not active.
    for (const auto& c : std::vector<Case>{{"hub", 1, 1, true},
                                           {"hub", 2, 1, false},
                                           {"hub", 0, 4, false},
                                           {"ask", 0, 1, false},
                                           {"nowhere", 0, 1, false}}) {
        const auto r = backend::VO::UserAchievementVO::from(record(c.type, "islands", c.count, c.status));
        EXPECT_EQ(manager.isAchievementActive(*r), c.active) << c.type << " " << c.count << " " << c.status;
    }
}

TEST_F(Achievements, GooglePlayHearsOfRecordsAtAHundredPercentOnAndroidWhenSignedIn) {
    // The percentage is count times 100 over threshold, cut down to a whole number: 1 of 3 gives
    // 33. It is not capped, so 12 of 10 gives 120, and a threshold of 0 gives 0 rather than a
    // division by zero.
    EXPECT_EQ(AchievementManager::reportPercentage(3, 10), 30);
    EXPECT_EQ(AchievementManager::reportPercentage(1, 3), 33);
    EXPECT_EQ(AchievementManager::reportPercentage(12, 10), 120);
    EXPECT_EQ(AchievementManager::reportPercentage(5, 0), 0);

    auto googlePlay = std::make_shared<RecordingGooglePlay>();
    manager.setGooglePlay(googlePlay);
    struct Case {
        std::uint32_t count;
        const char* type; // "played" of threshold 10, "ask" of 0, "kingdom" of 1
        bool android;
        bool signedIn;
        Keys submitted;
    };
    // 3 of 10 is 30 percent and is not sent; "ask" counts as 0 percent because of its threshold;
    // the last two rows reach 120 but lack the sign-in or the platform. The records all have
    // status 1, so the count decides the report, not the status.
    for (const auto& c : std::vector<Case>{{3, "played", true, true, {}},
                                           {10, "played", true, true, {"gp_played 100"}},
                                           {12, "played", true, true, {"gp_played 120"}},
                                           {1, "ask", true, true, {}},
                                           {1, "kingdom", true, true, {"gp_kingdom 100"}},
                                           {12, "played", true, false, {}},
                                           {12, "played", false, true, {}}}) {
        platform::Capabilities::setManufacturer(c.android ? "Android Linux" : "Desktop Linux");
        googlePlay->signedIn = c.signedIn;
        googlePlay->submitted.clear();
        start();
        // start() has put in the usual groups, so the table is replaced by one group that holds
        // the three types, and initialize() runs again to take it over.
        putTable("MacroAchievementTypeVO", std::vector<std::shared_ptr<backend::VO::MacroAchievementTypeVO>>{
                                               macro("all", "played,ask,kingdom")});
        manager.initialize();
        deliverProgress(progress({record(c.type, "all", c.count, 1)}));
        EXPECT_EQ(googlePlay->submitted, c.submitted) << c.type << " " << c.count;
    }
    // The manager outlives this test, so the double is taken off it here.
    manager.setGooglePlay(nullptr);
}

// Without a double the report goes to the social SDK's manager, and only once the start-up made it
// and the player signed in to Google Plus there.
TEST_F(Achievements, TheDefaultReportIsTheSocialSdksUnlock) {
    auto fake = vxktest::FakeVxkNative::install("Android Linux");
    fake->answers["initializeLibrary"] = Value(0);
    // Each run starts over and reports "played" at 10 of 10, which is 100 percent; the three runs
    // differ only in the state of the SDK.
    auto complete = [this] {
        start();
        putTable("MacroAchievementTypeVO",
                 std::vector<std::shared_ptr<backend::VO::MacroAchievementTypeVO>>{macro("all", "played")});
        manager.initialize();
        deliverProgress(progress({record("played", "all", 10, 2)}));
    };
    complete();
    EXPECT_FALSE(vxk::VXKManager::isInstantiated()) << "the report never makes the SDK's manager";

    // From here on the SDK's manager exists, so the next run checks the sign-in condition alone.
    auto& sdk = *vxk::VXKManager::instance();
    complete();
    EXPECT_EQ(fake->last("unlockAchievement"), nullptr) << "not signed in";
    fake->results["openSession"] = vxktest::gpResult(0);
    fake->answers["isSNLoggedIn"] = Value(true);
    sdk.authenticate(vxk::VXKManager::Completion{}, vxk::VXKManager::Completion{});
    time.advance(1);
    ASSERT_TRUE(sdk.authenicated());
    complete();
    ASSERT_NE(fake->last("unlockAchievement"), nullptr);
    // The argument is recorded with its quotes, so they are part of the expected value.
    EXPECT_EQ(fake->last("unlockAchievement")->args.at(1), R"("gp_played")");
}

TEST_F(Achievements, TheConsoleCountsTriggersAndGroupsCompletedThisRun) {
    EXPECT_EQ(vess::achievements::AchievementCommand::status(),
              "achievements: 0 triggers sent; completed: none");
    start();
    deliverStartupData(startupInfo({}));
    manager.checkAnyAchievementToUpdate("tapped", "qel");
    manager.checkAnyAchievementToUpdate("ask_gift", "amber");
    // "gifts" is completed twice over, by the done record of its one achievement and by the
    // completed list, yet it is named once below.
    deliverProgress(progress({record("ask", "gifts", 1, 2)}, {"gifts"}));
    EXPECT_EQ(vess::achievements::AchievementCommand::status(),
              "achievements: 2 triggers sent; completed: gifts");
    // A soft restart keeps what the run did.
    manager.reset();
    start();
    EXPECT_EQ(vess::achievements::AchievementCommand::status(),
              "achievements: 2 triggers sent; completed: gifts");
}

} // namespace
} // namespace achievementtest
