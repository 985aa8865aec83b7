// The hub's managers on the game data fixture: building levels from scores, the kingdom progress
// figures, the social scene's time left, the social ink meter and its chains, and the hub sync's
// interval and record.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/LocationVO.h"
#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/SceneObjectVO.h"
#include "backend/VO/SceneVO.h"
#include "r51core/managers/GlobalEventManager.h"
#include "vess/UserState.h"
#include "vess/gamedata2/GameDataFixture.h"
#include "vess/managers/DavaveInfoSyncManager.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/ScopedMessageCenter.h"
#include "vess/managers/SocialMeterController.h"
#include "vess/managers/UserInventoryManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"

namespace {

using platform::amf::Value;
using vess::managers::DavaveInfoSyncManager;
using vess::managers::DavaveIslandManager;
using vess::managers::SocialMeterController;
using Levels = std::vector<std::string>;

// The message centre's notifications, in order.
class Notifications final : public vess::managers::IMessageCenter {
public:
    std::vector<std::string> added;
    [[nodiscard]] std::int32_t getNumRequest() const override { return 0; }
    [[nodiscard]] std::int32_t numberOfFriends() const override { return 0; }
    void showPopup(const std::string&) override {}
    void addNotification(const std::string& key) override { added.push_back(key); }
};

class HubManagers : public gamedata2::GameDataFixture {
protected:
    std::shared_ptr<Notifications> notifications = std::make_shared<Notifications>();
    // Declared after notifications, which it refers to. Members are built in order and destroyed
    // in reverse, so the recorder outlives its installation.
    messagecentertest::ScopedMessageCenter installed{*notifications};
    DavaveIslandManager& hub = DavaveIslandManager::instance();
    DavaveInfoSyncManager& sync = DavaveInfoSyncManager::instance();

    static void holdInk(double amount) {
        auto& inventory = vess::managers::UserInventoryManager::instance();
        // The reset makes the amount replace the one held before: holdInk(30) followed by
        // holdInk(29) leaves 29, not 59.
        inventory.reset();
        Value item = Value::object();
        item.set("item_type", Value("material"));
        item.set("item_type_key", Value("ink_social"));
        item.set("amount", Value(amount));
        inventory.addInventory(Value::array({item}));
    }
    static std::shared_ptr<backend::VO::SceneVO> socialScene(const std::string& name, const std::string& next,
                                                             const std::string& root = "") {
        auto s = std::make_shared<backend::VO::SceneVO>();
        s->name = name;
        s->location = "davave_social";
        s->transition = next;
        s->root_scene = root;
        s->kind = "regular";
        return s;
    }
};

TEST_F(HubManagers, AScoreTakesTheLevelOfThePairHoldingIt) {
    // Six ends make three pairs, and the level is the pair's position counted from 1. The low end
    // belongs to a pair and the high end doesn't, so 10 falls in 10 to 20 and gives level 2. A
    // score below the first pair, such as -5, still gives level 1.
    const Levels ranges = {"0", "10", "10", "20", "20", "30"};
    struct Case {
        std::int32_t score;
        std::int32_t level;
    } cases[] = {
        {-5, 1},
        {0, 1},
        {5, 1},
        {9, 1},
        {10, 2},
        {19, 2},
        {20, 3},
        {29, 3},
        // Past every pair: the highest pair whose low end it reaches (left open, decided).
        {30, 3},
        {5000, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        EXPECT_EQ(DavaveIslandManager::calculateUpgradeEligibleLevel(ranges, c.score), c.level);
    }
    // Between two pairs: the lower pair's level.
    EXPECT_EQ(DavaveIslandManager::calculateUpgradeEligibleLevel({"0", "10", "20", "30"}, 15), 1);
    // 25 lies inside the second pair, 20 to 30, so it takes that pair's own level.
    EXPECT_EQ(DavaveIslandManager::calculateUpgradeEligibleLevel({"0", "10", "20", "30"}, 25), 2);
    // A range text that is no number never matches; no ranges at all is level 1.
    EXPECT_EQ(DavaveIslandManager::calculateUpgradeEligibleLevel({"", "x"}, 7), 1);
    EXPECT_EQ(DavaveIslandManager::calculateUpgradeEligibleLevel({}, 7), 1);
}

TEST_F(HubManagers, ARangeTextSplitsIntoItsEnds) {
    using vess::datatypes::structures::DavaveIslandStructureData;
    // Commas part the ranges and hyphens their ends, but the result is one flat list with low and
    // high ends in turn, the form calculateUpgradeEligibleLevel reads.
    EXPECT_EQ(DavaveIslandStructureData::parse("score", "0-99,100-499").threshold_list,
              (Levels{"0", "99", "100", "499"}));
    // An empty text gives a list with one empty string, not an empty list, so code that reads the
    // ends in pairs can meet an end without a partner.
    EXPECT_EQ(DavaveIslandStructureData::parse("score", "").threshold_list, (Levels{""}));
    EXPECT_EQ(DavaveIslandStructureData::parse("p", "5").upgrade_parameter, "p");
}

TEST_F(HubManagers, EveryReportedScoreIsKeptAndAnnouncedAlsoWhenUnchanged) {
    // Cleared so that the count below covers only the two reports of this case.
    hubIsland->scores.clear();
    hub.upgradeDavaveIslandStructure("davave_trophy", 3);
    hub.upgradeDavaveIslandStructure("davave_trophy", 3);
    EXPECT_EQ(hubIsland->scores.size(), 2U);
    EXPECT_EQ(hub.score("davave_trophy"), 3);
    // Scores survive a soft restart's reset until their source reports again.
    hub.initialize();
    hub.reset();
    EXPECT_EQ(hub.score("davave_trophy"), 3);
    EXPECT_FALSE(hub.score("davave_house"));
}

TEST_F(HubManagers, TheKingdomPercentWeighsItsFourFiguresAndNeverDividesByZero) {
    using Figures = DavaveIslandManager::KingdomFigures;
    // The examples weigh a quest 2, an upgrade 0.6, a character 4 and a mastery point 0.6, with
    // three upgrades for each unit of the third figure, so 2 gives the 6 in "4/6". Both sums are
    // cut to whole numbers before the division, and the percent is cut again: 14 of 27 is 51.85
    // and shows as 51.
    struct Case {
        const char* name;
        Figures figures;
        double percent;
        double quests;
        const char* mastery;
        const char* upgrades;
        const char* characters;
    } cases[] = {
        // weight = truncate(10 + 3.6 + 8 + 6) = 27, done = truncate(4 + 2.4 + 4 + 3.6) = 14.
        {"the example", {5, 2, 2, 4, 2, 1, 10, 6, false}, 51, 40, "6/10", "4/6", "1/2"},
        {"nothing in it", {}, 0, 0, "0/0", "0/0", "0/0"},
        // weight = truncate(1.8 + 3) = 4, done = truncate(0.6 + 1.2) = 1.
        {"a tier-4 kingdom: no quest terms", {0, 0, 1, 1, 0, 0, 5, 2, false}, 25, 0, "2/5", "1/3", "0/0"},
        {"locked", {5, 2, 2, 4, 2, 1, 10, 6, true}, 0, 0, "6/10", "4/6", "1/2"},
        {"all done", {3, 3, 1, 3, 1, 1, 5, 5, false}, 100, 100, "5/5", "3/3", "1/1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto tile = DavaveIslandManager::kingdomProgress(c.figures);
        // A locked kingdom reports 0 for both percentages but keeps its texts, so "6/10" stays
        // readable beside a progress of 0.
        EXPECT_EQ(tile.kingdomProgressPercent, c.percent);
        EXPECT_EQ(tile.questProgress, c.quests);
        EXPECT_EQ(tile.masteryProgress, c.mastery);
        EXPECT_EQ(tile.upgradeProgress, c.upgrades);
        EXPECT_EQ(tile.characterPrgress, c.characters);
        EXPECT_EQ(tile.locked, c.figures.locked);
    }
}

TEST_F(HubManagers, TheSocialSceneTimeLeftCountsDownByTheDeviceClockToZero) {
    // Moves the clock off its start first, so the countdown has to be measured from the moment the
    // scene was set and not from zero.
    time.advance(5000);
    hub.setNextSocialSceneInfo("social_a", 30);
    EXPECT_EQ(hub.getNextSocialScene(), "social_a");
    EXPECT_EQ(hub.getSocialSceneTimeLeft(), 30U);
    // The clock moves in milliseconds while the time left is in seconds: 12000 takes 12 from 30
    // and leaves 18, and the next 18000 land exactly on 0.
    time.advance(12000);
    EXPECT_EQ(hub.getSocialSceneTimeLeft(), 18U);
    time.advance(18000);
    EXPECT_EQ(hub.getSocialSceneTimeLeft(), 0U);
    time.advance(60000);
    EXPECT_EQ(hub.getSocialSceneTimeLeft(), 0U) << "never below 0, never wrapped";
    // The largest time left the server may send does not wrap with the checkpoint.
    hub.setNextSocialSceneInfo("social_b", 0xFFFFFFFFu);
    EXPECT_GT(hub.getSocialSceneTimeLeft(), 0xFFFFFF00u);
}

TEST_F(HubManagers, OverlaysAreFiledByClassAndHiddenOrShownTogether) {
    struct Overlay final : vess::managers::IHubBuildingOverlay {
        explicit Overlay(std::string c) : cls(std::move(c)) {}
        std::string cls;
        // Logs each call, so a test sees how often an overlay was told as well as what it was told
        // last.
        std::vector<bool> told;
        [[nodiscard]] std::string overlayClassName() const override { return cls; }
        void setOverlaysVisibility(bool visible) override { told.push_back(visible); }
    };
    auto a = std::make_shared<Overlay>("Stage3DTheaterOverlay");
    auto b = std::make_shared<Overlay>("Stage3DBuildingInfoOverlay");
    hub.registerOverlay(a);
    // Registering the same overlay twice files it twice, hence the count of 2 for its class.
    // Callers that register again need a deregistration for each entry.
    hub.registerOverlay(a);
    hub.registerOverlay(b);
    EXPECT_EQ(
        (std::map<std::string, std::size_t>{{"Stage3DBuildingInfoOverlay", 1}, {"Stage3DTheaterOverlay", 2}}),
        hub.registeredOverlayCounts());
    hub.deregisterOverlay(a);
    EXPECT_EQ(hub.registeredOverlayCounts().at("Stage3DTheaterOverlay"), 1U) << "the first identical entry";
    hub.hideAllOverlays();
    hub.showAllOverlays();
    // One entry of this overlay is left after the deregistration, so it hears each call once; with
    // both entries it would have been told twice.
    EXPECT_EQ(a->told, (std::vector<bool>{false, true}));
    EXPECT_EQ(b->told, (std::vector<bool>{false, true}));
    // Same class name but a different object: entries are matched by identity, so nothing is
    // removed.
    hub.deregisterOverlay(std::make_shared<Overlay>("Stage3DTheaterOverlay"));
    EXPECT_EQ(hub.registeredOverlayCounts().at("Stage3DTheaterOverlay"), 1U)
        << "an unknown one changes nothing";
}

TEST_F(HubManagers, SocialInkInAnInventoryListTellsTheMessageCentreOnce) {
    hub.updateSocialInkInfo({"silver", "amber"});
    EXPECT_TRUE(notifications->added.empty());
    // The ink appears twice in this list, yet one notification goes out: it is sent for the list
    // and not for each entry.
    hub.updateSocialInkInfo({"silver", "ink_social", "ink_social"});
    EXPECT_EQ(notifications->added, (std::vector<std::string>{"inkling_scene_ready"}));
}

// Levels 10, 20 and 30, the rewards check with its strict comparisons from a starting ink.
TEST_F(HubManagers, TheMeterPaysOnlyForLevelsPassedSinceTheLastReward) {
    // A reward is due when some level is at or above the starting ink and strictly below the ink
    // held. From 20, an ink of 20 passes nothing, while 25 passes level 20. From 21, level 20 no
    // longer counts and level 30 needs 31. From 35, an ink of 5 lies below the start, which drops
    // to 0, so 15 then passes level 10.
    struct Case {
        const char* name;
        std::int32_t startingInk;
        std::vector<std::pair<double, bool>> checks; // ink, reward due
        std::int32_t startingInkAfter;
    } cases[] = {
        {"from 0", 0, {{10, false}, {11, true}}, 0},
        {"from 20: a level equal to the starting ink still counts", 20, {{20, false}, {25, true}}, 20},
        {"from 21", 21, {{30, false}, {31, true}}, 21},
        {"from 35, emptied since: the starting ink becomes 0", 35, {{5, false}, {15, true}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SocialMeterController meter({10, 20, 30});
        meter.setInitialInk(c.startingInk);
        for (const auto& [ink, due] : c.checks) {
            SCOPED_TRACE(ink);
            EXPECT_EQ(meter.checkForRewards(ink), due);
        }
        // A reward that falls due doesn't move the starting ink: it stays at 20 after the check
        // with 25. In these cases only an ink below it changes it.
        EXPECT_EQ(meter.initialInk(), c.startingInkAfter);
    }
    SocialMeterController meter({10, 20, 30});
    // Unlike the rewards check, meterLevel counts a level as soon as it is reached: 10 gives level
    // 1, where checkForRewards(10) from 0 still gives nothing.
    EXPECT_EQ(meter.meterLevel(10), 1);
    EXPECT_EQ(meter.meterLevel(9), 0);
    EXPECT_EQ(meter.meterLevel(30), 3);
    EXPECT_EQ(meter.rewardLevelMax(), 30);
    // canPlaySocialScene takes the ink from the inventory and needs the top level: 30 is enough
    // and 29 is not.
    holdInk(30);
    EXPECT_TRUE(meter.canPlaySocialScene());
    holdInk(29);
    EXPECT_FALSE(meter.canPlaySocialScene());
    EXPECT_FALSE(SocialMeterController(std::vector<std::int32_t>{}).canPlaySocialScene())
        << "a meter without levels offers nothing";
}

TEST_F(HubManagers, SettingTheStartingInkTellsTheMessageCentreAndTheBus) {
    // Listening starts before the meter is made. One entry in each list therefore also shows that
    // making a meter announces nothing.
    listen({SocialMeterController::SOCIAL_INK_UPDATE_EVENT});
    SocialMeterController meter({10});
    meter.setInitialInk(7);
    EXPECT_EQ(notifications->added, (std::vector<std::string>{"inkling_scene_ready"}));
    EXPECT_EQ(events, (std::vector<std::string>{"social_ink_update_event"}));
}

TEST_F(HubManagers, TheMissingInkIsPaidInGoldAtTheMaterialsPrice) {
    auto ink = std::make_shared<backend::VO::MaterialTypeVO>();
    ink->key = "ink_social";
    ink->item_type = "material";
    // The price is a text in the record and has to be read as a number before it is multiplied.
    ink->real_cash_cost = "3";
    putTable("MaterialTypeVO", std::vector<std::shared_ptr<backend::VO::MaterialTypeVO>>{ink});
    vess::managers::MaterialManager::instance().initialize();
    auto scene = socialScene("social_a", "");
    // Requirements are key*amount parts split by commas. Only the ink_social part counts for the
    // meter, so the need is 10 and the energy is left out.
    scene->requirements = "energy*5,ink_social*10";
    putTable("SceneVO", std::vector<std::shared_ptr<backend::VO::SceneVO>>{scene});
    auto location = std::make_shared<backend::VO::LocationVO>();
    location->name = "davave_social";
    location->base_structure_key = "davave_social";
    putTable("LocationVO", std::vector<std::shared_ptr<backend::VO::LocationVO>>{location});
    auto object = std::make_shared<backend::VO::SceneObjectVO>();
    object->scene = "social_a";
    object->name = "apple";
    putTable("SceneObjectVO", std::vector<std::shared_ptr<backend::VO::SceneObjectVO>>{object});
    // The manager is initialised after its tables are put in place, since it takes its scenes from
    // them.
    vess::managers::hog::HogStaticDataManager::instance().initialize();
    // Stops the test here if the scene did not load; an unknown scene needs 0 ink, which would
    // make the failures below hard to read.
    ASSERT_TRUE(vess::managers::hog::HogStaticDataManager::instance().getSceneVO("social_a"));
    // The meter asks the hub manager for the next scene, so this call decides whose requirements
    // it reads.
    hub.setNextSocialSceneInfo("social_a", 100);
    SocialMeterController meter({10});
    struct Case {
        double held;
        std::int32_t needed;
        std::int32_t gold;
    } cases[] = {{4, 10, 18}, {10, 10, 0}, {12, 10, 0}, {9, 10, 3}};
    // The need is the scene's full amount whatever is held, while the gold covers only the gap:
    // with 4 held, 6 are missing at 3 each, which makes 18. Holding 12 costs 0 and never a
    // negative sum.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        holdInk(c.held);
        EXPECT_EQ(meter.getSocialInkNeededForNextScene(), c.needed);
        EXPECT_EQ(meter.getGoldNeededToPlaySocialScene(), c.gold);
    }
    hub.setNextSocialSceneInfo("no_such_scene", 100);
    EXPECT_EQ(meter.getSocialInkNeededForNextScene(), 0) << "no scene to play needs no ink";
}

TEST_F(HubManagers, SocialSceneChainsAreMarkedNotPlayableAgainToTheirEnd) {
    std::map<std::string, std::shared_ptr<backend::VO::SceneVO>> scenes;
    // Gives null for a name that isn't there, which is how markChain learns that a chain breaks
    // off.
    auto find = [&scenes](const std::string& name) {
        const auto it = scenes.find(name);
        return it == scenes.end() ? nullptr : it->second;
    };
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> chain; // scene, its transition
        std::vector<std::string> marked;
    } cases[] = {
        {"A, B, C", {{"a", "b"}, {"b", "c"}, {"c", ""}}, {"a", "b", "c"}},
        {"B names a missing scene", {{"a", "b"}, {"b", "gone"}, {"c", ""}}, {"a", "b"}},
        {"a cycle stops at the repeat", {{"a", "b"}, {"b", "c"}, {"c", "a"}}, {"a", "b", "c"}},
        {"a scene naming itself", {{"a", "a"}, {"b", ""}, {"c", ""}}, {"a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // New scenes for each case, so marks from the case before are gone. The check relies on a
        // new SceneVO being playable again until it is marked.
        scenes.clear();
        for (const auto& [name, next] : c.chain) {
            scenes[name] = socialScene(name, next, name == "a" ? "" : "a");
        }
        // The walk starts at the scene given and follows each transition, marking as it goes. It
        // ends at an empty transition, a name that find doesn't know or a scene it has met
        // already: a, b, c and back to a stops after c.
        SocialMeterController::markChain(scenes.at("a"), find);
        std::vector<std::string> marked;
        // The map is walked in key order, so the list comes out sorted by name and says nothing
        // about the order of marking.
        for (const auto& [name, scene] : scenes) {
            if (!scene->isPlayableAgain) {
                marked.push_back(name);
            }
        }
        EXPECT_EQ(marked, c.marked);
    }
}

TEST_F(HubManagers, TheSyncIsDueOnlyOnceTheIntervalHasPassedByTheDeviceClock) {
    // The rule's text is in seconds and the manager keeps milliseconds: "300" becomes 300000.
    putRules({}, {{"crafting", {{"craft_time_sync_interval", "300"}}}});
    sync.initialize();
    EXPECT_EQ(sync.syncIntervalMs(), 300000);
    time.advance(299000);
    EXPECT_FALSE(sync.checkForSyncCall()) << "299 s after start-up";
    time.advance(2000);
    // A granted check is not a plain question: it also starts the interval again, which is why the
    // check 10 seconds later is refused. Asking twice for one sync would lose the second answer.
    EXPECT_TRUE(sync.checkForSyncCall()) << "301 s";
    time.advance(10000);
    EXPECT_FALSE(sync.checkForSyncCall()) << "10 s after the granted one";
    // Without the rule every check after the first millisecond syncs.
    putRules({});
    sync.initialize();
    // No time has passed since initialize, so this check is refused even without the rule; a
    // single millisecond is enough for the next.
    EXPECT_FALSE(sync.checkForSyncCall());
    time.advance(1);
    EXPECT_TRUE(sync.checkForSyncCall());
}

TEST_F(HubManagers, AHubRecordIsAppliedFieldByFieldAndAFailedSyncStillReleasesTheWaiters) {
    hub.initialize();
    hub.setNextSocialSceneInfo("social_old", 50);
    auto& user = vess::UserState::instance();
    // The starting values differ from those in the record, so each check can tell a field that was
    // applied from one that was skipped.
    user.comebackCount = 4;
    user.dailyBonusRedeemed(true);
    Value record = Value::object();
    Value help = Value::object();
    // Helper ids may come as text or as numbers, and both end as text: "7" stays as it is and 8.0
    // becomes "8".
    help.set("craft", Value::array({Value("7"), Value(8.0)}));
    help.set("meter", Value::array({Value("9")}));
    record.set("social_help", help);
    record.set("socialSceneName", Value("social_new"));
    record.set("socialSceneTimeLeft", Value(0.0)); // no time left: the scene stays
    record.set("dailyBonusRedeemed", Value(false));
    record.set("comeback_count", Value(0.0));
    Value ink = Value::object();
    ink.set("item_type_key", Value("ink_social"));
    // Ink in this list leads to the message centre's notification, as it does in
    // updateSocialInkInfo.
    record.set("meterInventoryVOList", Value::array({ink}));
    int updates = 0;
    // The handle has to stay alive for the whole test, because the listener is removed when it
    // goes.
    const platform::ScopedListener heard = sync.addEventListener(DavaveInfoSyncManager::DAVAVE_UPDATE_EVENT,
                                                                 [&updates](platform::Event&) { ++updates; });
    sync.applyHubRecord(record);
    EXPECT_TRUE(sync.initDone());
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(hub.craftHelpers(), (std::vector<std::string>{"7", "8"}));
    EXPECT_EQ(hub.socialHelpers(), (std::vector<std::string>{"9"}));
    EXPECT_EQ(hub.getNextSocialScene(), "social_old");
    EXPECT_FALSE(user.isDailyBonusRedeemed()) << "false is a boolean: applied";
    EXPECT_EQ(user.comebackCount, 4) << "a count of 0 is not";
    EXPECT_EQ(notifications->added, (std::vector<std::string>{"inkling_scene_ready"}));

    // The same record again with the two zero fields filled, so the scene and the count that were
    // skipped are now taken over.
    record.set("socialSceneTimeLeft", Value(40.0));
    record.set("comeback_count", Value(6.0));
    sync.applyHubRecord(record);
    EXPECT_EQ(hub.getNextSocialScene(), "social_new");
    EXPECT_EQ(hub.getSocialSceneTimeLeft(), 40U);
    EXPECT_EQ(user.comebackCount, 6);

    // The sync call: no arguments; a failure still ends every wait.
    int released = 0;
    sync.waitForNextUpdate([&released] { ++released; });
    // Drops the calls made so far, so the command list below holds the sync's own call and nothing
    // else.
    forgetCalls();
    sync.performDavaveInfoSyncCall();
    // The call is seen as sent only after the flush, so the command check has to come after it.
    flush();
    ASSERT_EQ(commands(), (std::vector<std::string>{"davaveIsland.getDetails"}));
    EXPECT_EQ(sent().front().args.size(), 0U);
    answerFailure(sent().front());
    EXPECT_EQ(released, 1);
    // Two applied records and one failed call make three: the update event goes out after a
    // failure as well.
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(hub.getNextSocialScene(), "social_new") << "a failed sync changes nothing";
    sync.waitForNextUpdate([&released] { ++released; });
    // Even an empty record ends the wait. The count goes from 1 to 2 because the first waiter was
    // dropped once it had run.
    sync.applyHubRecord(Value::object());
    EXPECT_EQ(released, 2) << "once each";
}

TEST_F(HubManagers, TheStartingInkComesFromTheSyncOnlyOnceTheHubIsReady) {
    hub.initialize();
    Value record = Value::object();
    record.set("lastMeterPercentLevel", Value(12.0));
    sync.applyHubRecord(record);
    // The meter exists before the hub has its data, so its presence alone doesn't mean that a
    // starting ink would be accepted.
    ASSERT_NE(hub.socialMeterController(), nullptr);
    EXPECT_EQ(hub.socialMeterController()->initialInk(), 0) << "the hub manager has no data yet";
    // The building rows and the hub data arrive separately; readiness is checked once both are in.
    hub.onBuildingRows({});
    hub.onHubData(Value::object());
    ASSERT_TRUE(hub.isReady());
    sync.applyHubRecord(record);
    EXPECT_EQ(hub.socialMeterController()->initialInk(), 12);
    record.set("lastMeterPercentLevel", Value(0.0));
    sync.applyHubRecord(record);
    // A sync can raise or change the starting ink but not clear it this way, since a 0 in the
    // record is treated as no value.
    EXPECT_EQ(hub.socialMeterController()->initialInk(), 12) << "0 is not applied";
}

} // namespace
