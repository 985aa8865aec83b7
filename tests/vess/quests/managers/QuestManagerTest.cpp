#include "vess/quests/managers/QuestManager.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "backend/VO/LocationVO.h"
#include "backend/VO/SceneVO.h"
#include "backend/VO/ServerClock.h"
#include "vess/events/SceneUnlockReadyEvent.h"
#include "vess/events/TutorialEvent.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/quests/managers/QuestFixture.h"
#include "vess/tutorial/TutorialTestRun.h"

namespace questtest {
namespace {

using Keys = std::vector<std::string>;

class Quests : public QuestFixture {
protected:
    void SetUp() override {
        QuestFixture::SetUp();
        putWorld();
    }
    // A kingdom line a1 -> a2 of "qel", a hub quest, a coldmere quest and a world quest.
    void putLines() {
        putQuests({questTask("ta1", "tapped", "qel"), questTask("ta2", "play_scene", "s2"),
                   questTask("tb", "play_scene", "s3"), questTask("th", "play_scene", "h"),
                   questTask("tc", "play_scene", "c"), questTask("tw", "play_scene", "w")},
                  {macroQuest("a1", "qel", "ta1"), macroQuest("a2", "qel", "ta2,tb", "a1"),
                   macroQuest("hub", "davave", "th"), macroQuest("c1", "coldmere", "tc"),
                   macroQuest("world_quest_1", "davave", "tw")});
    }
    // Scenes of the mill (whose base key names its location), with the items they give.
    void putScenes(const std::vector<std::shared_ptr<backend::VO::SceneVO>>& scenes,
                   const std::vector<std::pair<std::string, std::string>>& rewards = {}) {
        auto location = std::make_shared<backend::VO::LocationVO>();
        location->name = "mill";
        location->base_structure_key = "mill";
        std::vector<std::shared_ptr<backend::VO::SceneRewardVO>> rewardRows;
        for (const auto& [sceneName, item] : rewards) {
            auto row = std::make_shared<backend::VO::SceneRewardVO>();
            row->scene = sceneName;
            row->rewardTypeKey = item;
            rewardRows.push_back(row);
        }
        putTable("LocationVO", std::vector<std::shared_ptr<backend::VO::LocationVO>>{location});
        putTable("SceneVO", scenes);
        putTable("SceneRewardVO", rewardRows);
        putTable("SceneObjectVO", std::vector<std::shared_ptr<backend::VO::SceneObjectVO>>{});
        vess::managers::hog::HogStaticDataManager::instance().initialize();
    }
    static std::shared_ptr<backend::VO::SceneVO> scene(const std::string& name, const std::string& root = "",
                                                       const std::string& requirements = "") {
        auto s = std::make_shared<backend::VO::SceneVO>();
        s->name = name;
        s->location = "mill";
        s->root_scene = root;
        s->unlock_requirements = requirements;
        return s;
    }
    [[nodiscard]] Keys keysOf(const QuestManager::UserMacroQuestList& list) const {
        Keys out;
        for (const auto& q : list) {
            out.push_back(backend::VO::textOf(q->macro_quest_type_key));
        }
        return out;
    }
};

// The start-up info makes the macro records (once active, a quest stays active; otherwise its last
// task's status holds), queues the first world quest's intro, and announces the refresh before the
// manager is ready and its initialisation after.
TEST_F(Quests, TheStartUpInfoBuildsTheQuestsAndAnnouncesThemAroundIsReady) {
    putLines();
    questTexts({{"world_quest_1_intro", "Guide: welcome"}});
    questInfo = Value::array({userQuest("ta1", "a1", 0, 1), userQuest("ta2", "a2", 1, 1),
                              userQuest("tb", "a2", 1, 2), userQuest("th", "hub", 1, 2),
                              userQuest("th", "hub", 0, 3), userQuest("tw", "world_quest_1")});
    std::vector<std::string> seen;
    platform::ScopedListener refreshed = r51core::managers::GlobalEventManager::instance().addEventListener(
        "QUESTS_REFRESHED",
        [&](platform::Event&) { seen.push_back(quests.isReady() ? "refresh ready" : "refresh"); });
    platform::ScopedListener initialised = r51core::managers::GlobalEventManager::instance().addEventListener(
        "QUEST_MANAGER_INITIALISED",
        [&](platform::Event&) { seen.push_back(quests.isReady() ? "init ready" : "init"); });
    startWith({});
    // The flow's completion step for the first world quest refreshes first.
    EXPECT_EQ(seen, (Keys{"refresh", "refresh", "init ready"}));
    EXPECT_EQ(statusOf("a1"), 1U);
    EXPECT_EQ(statusOf("a2"), 1U) << "active once a task made it so";
    EXPECT_EQ(statusOf("hub"), 3U) << "the last task's status";
    EXPECT_TRUE(quests.questIntrosQueue().empty()) << "the flow went on to the first intro and took it";
    EXPECT_TRUE(quests.getUserMacroQuestVOByMacroQuestTypeKey("world_quest_1")->intro_shown());
    EXPECT_TRUE(quests.questStaticData()->getMacroQuestTypeVOByKey("a1")->isIntroShown);
    EXPECT_EQ(keysOf(quests.getActiveUserMacroQuestsForKingdom(std::string("qel"))), (Keys{"a1", "a2"}));
    EXPECT_EQ(keysOf(quests.getActiveUserMacroQuestsForKingdom(std::string("world"))),
              (Keys{"world_quest_1"}));
}

// A new player's quests wait for the tutorial's "init_quests".
TEST_F(Quests, ANewPlayersQuestsWaitForTheTutorial) {

    putLines();
    vess::tutorial::TutorialManager::instance().setTutorialStatus("", "1");
    questInfo = Value::array({userQuest("ta1", "a1")});
    startWith({});
    EXPECT_FALSE(quests.isReady());
    EXPECT_FALSE(quests.getUserMacroQuestVOByMacroQuestTypeKey("a1"));
    vess::tutorial::TutorialManager::instance().dispatchEvent(platform::Event("init_quests"));
    EXPECT_TRUE(quests.isReady());
    EXPECT_EQ(statusOf("a1"), 1U);
}

// A record's steps: completed quests replaced (an invisible one not listed), unlocked keys gathering
// until the refresh, each changed task listing its quest, an abort clearing the banners' list; a
// record while the game is not fully loaded is dropped.
TEST_F(Quests, AProgressRecordIsAppliedInItsSteps) {
    putLines();
    auto hidden = macroQuest("hidden", "qel", "th");
    hidden->invisible = 1;
    putTable("VessMacroQuestTypeVO",
             std::vector<std::shared_ptr<backend::VO::VessMacroQuestTypeVO>>{
                 macroQuest("a1", "qel", "ta1"), macroQuest("a2", "qel", "ta2,tb", "a1"),
                 macroQuest("hub", "davave", "th"), macroQuest("c1", "coldmere", "tc"), hidden});
    questInfo = Value::array({userQuest("ta1", "a1")});
    startWith({});
    quests.getUserMacroQuestVOByMacroQuestTypeKey("a1")->outo_shown(true);
    progress({userQuest("ta1", "a1", 1, 2), userQuest("ta2", "a2", 1, 1), userQuest("tb", "a2", 0, 1)},
             {"a1", "hidden"}, {"a2", "nobody"});
    EXPECT_EQ(quests.getCompletedMacroQuestKeys(), Keys{"a1"});
    EXPECT_FALSE(quests.getUserMacroQuestVOByMacroQuestTypeKey("a1")->outro_shown()) << "a fresh record";
    EXPECT_EQ(statusOf("hidden"), 2U);
    EXPECT_EQ(quests.getUnlockedMacroQuestKeys(), Keys{"a2"});
    EXPECT_TRUE(quests.getUpdatedMacroQuestKeys().empty()) << "completed and unlocked quests show no banner";
    progress({userQuest("ta2", "a2", 1, 1), userQuest("tb", "a2", 1, 1), userQuest("tc", "c1")}, {}, {"c1"});
    EXPECT_EQ(quests.getUnlockedMacroQuestKeys(), (Keys{"a2", "c1"})) << "gathered over records";
    progress({userQuest("tc", "c1", 1, 1), userQuest("th", "hub", 0, 1), userQuest("th", "hub", 0, 1)});
    EXPECT_EQ(quests.getUpdatedMacroQuestKeys(), (Keys{"hub", "hub"})) << "once per changed task";
    platform::gpu::Event abort("abort_scene");
    r51core::managers::GlobalGpuEventManager::instance().dispatchEvent(abort);
    EXPECT_TRUE(quests.getUpdatedMacroQuestKeys().empty());

    gameRoot->fullyLoaded = false;
    progress({userQuest("th", "hub", 1, 2)}, {"hub"});
    EXPECT_EQ(statusOf("hub"), 1U) << "a restart under way: the record is dropped";
}

// Redeeming now or parking: [a, b, c] of the kingdom shown goes out as one call [c, b, a]; a key given
// twice once; a kingdom's quest seen from the world map is parked and taken out of the list; a hub
// quest is sent from any map view; nothing is sent from a scene.
TEST_F(Quests, QuestsAreRedeemedOnTheirKingdomsMapOrParkedForIt) {
    putQuests({questTask("t", "play_scene", "s")},
              {macroQuest("a", "qel", "t"), macroQuest("b", "qel", "t"), macroQuest("c", "qel", "t"),
               macroQuest("h", "davave", "t"), macroQuest("k", "coldmere", "t")});
    startWith({}, islandtest::IslandFixture::unlocked({"davave", "qel"}));
    showIsland(std::string("qel"));
    forgetCalls();
    Keys keys = {"a", "a", "b", "ghost", "c"};
    quests.redeemMacroQuests(keys);
    EXPECT_EQ(redeemCalls(), Keys{"c,b,a"});
    Keys other = {"k", "h"};
    quests.redeemMacroQuests(other);
    EXPECT_EQ(other, Keys{"h"}) << "the parked key leaves the list";
    EXPECT_EQ(parked("coldmere"), Keys{"k:0"});
    showIsland(std::nullopt);
    forgetCalls();
    Keys fromWorld = {"a", "h"};
    quests.redeemMacroQuests(fromWorld);
    EXPECT_EQ(redeemCalls(), Keys{"h"});
    EXPECT_EQ(parked("qel"), Keys{"a:0"});
    showSceneView();
    forgetCalls();
    Keys fromScene = {"h"};
    int called = 0;
    quests.redeemMacroQuests(fromScene, [&] { ++called; });
    EXPECT_TRUE(redeemCalls().empty());
    EXPECT_EQ(parked("davave"), Keys{"h:0"});
    EXPECT_EQ(called, 1) << "nothing sent: the kept callback at once";
}

// The view-switch redeem marks the parked quests of the kingdom (and the hub) redeemed and sends them;
// a failed call gives back exactly the marks this run made, also beside the same key parked again.
// Switches into and out of the quest dialogue run nothing.
TEST_F(Quests, AViewSwitchRedeemsTheParkedQuestsAndAFailureGivesBackItsMarks) {
    putQuests(
        {questTask("t", "play_scene", "s")},
        {macroQuest("a", "qel", "t"), macroQuest("h", "davave", "t"), macroQuest("k", "coldmere", "t")});
    questInfo =
        Value::array({userQuest("t", "a", 1, 2), userQuest("t", "h", 1, 2), userQuest("t", "k", 1, 2)});
    startWith({}, islandtest::IslandFixture::unlocked({"davave", "qel"}));
    // Held, the flow plays no stored quest: only the view-switch redeem changes the store.
    quests.questFlowUIController()->holdQuestDialogues();
    Keys all = {"a", "h", "k"};
    quests.redeemMacroQuests(all);
    ASSERT_EQ(parked("qel"), Keys{"a:0"});
    showIsland(std::string("qel"));
    forgetCalls();
    events.clear();
    hudSwitchesTo("conversation_popup_view");
    hudSwitchesTo("game_island_view");
    EXPECT_EQ(std::count(events.begin(), events.end(), "QUESTS_REFRESHED"), 0) << "in and out of a dialogue";
    EXPECT_TRUE(redeemCalls().empty());

    hudSwitchesTo("world_view");
    hudSwitchesTo("game_island_view");
    EXPECT_EQ(redeemCalls(), Keys{"a,h"}) << "gathered from the last record to the first, then sent reversed";
    EXPECT_EQ(parked("qel"), Keys{"a:1"});
    EXPECT_EQ(parked("davave"), Keys{"h:1"});
    EXPECT_EQ(parked("coldmere"), Keys{"k:0"}) << "another kingdom's quest waits";
    // The same key parked again beside the marked one, then the call fails.
    Keys again = {"a"};
    showSceneView();
    quests.redeemMacroQuests(again);
    ASSERT_EQ(parked("qel"), (Keys{"a:1", "a:0"}));
    answerFailure(sent().front());
    EXPECT_EQ(parked("qel"), (Keys{"a:0", "a:0"}));
    EXPECT_EQ(parked("davave"), Keys{"h:0"});
}

// A redeem reply's payload record is applied in the call's callback, before the batch's top-level
// one; the keys it reports redeemed go out in "QUESTS_REDEEMED" and to the flow, and the flow's
// list starts anew after the run while listeners keep theirs.
TEST_F(Quests, ARedeemReplysRecordComesBeforeTheBatchsAndAnnouncesTheRedeemedQuests) {
    putLines();
    questInfo = Value::array({userQuest("ta1", "a1", 1, 2)});
    startWith({}, islandtest::IslandFixture::unlocked({"davave", "qel"}));
    showIsland(std::string("qel"));
    forgetCalls();
    // Held, the flow takes the redeemed quest without running its completion (which would take the
    // unlocked keys).
    quests.questFlowUIController()->holdQuestDialogues();
    QuestEvent::KeyList heard;
    platform::ScopedListener redeemed = r51core::managers::GlobalEventManager::instance().addEventListener(
        "QUESTS_REDEEMED", [&](platform::Event& e) { heard = dynamic_cast<QuestEvent&>(e).keys(); });
    int called = 0;
    Keys keys = {"a1"};
    quests.redeemMacroQuests(keys, [&] { ++called; });
    flush();
    Value payload = Value::object();
    payload.set("userQuestProgressVO",
                record({userQuest("ta1", "a1", 1, 3), userQuest("ta2", "a2")}, {}, {"a2"}, {"a1"}));
    Value batch = Value::object();
    batch.set("userQuestProgressVO", record({userQuest("tc", "c1")}, {}, {"c1"}));
    answer(sent().back(), payload, batch);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(quests.getUnlockedMacroQuestKeys(), (Keys{"a2", "c1"})) << "the payload's record first";
    ASSERT_TRUE(heard);
    EXPECT_EQ(*heard, Keys{"a1"});
    const auto& taken = quests.questFlowUIController()->currentActiveMacroQuests();
    EXPECT_EQ(taken, Keys{"a1"}) << "the flow took the redeemed quest";
    hudSwitchesTo("world_view");
    EXPECT_EQ(taken, Keys{"a1"}) << "the next run starts with an empty list";
    EXPECT_EQ(*heard, Keys{"a1"}) << "the listener's list is its own";
}

// Passive quests redeem themselves: at start-up when done and every prerequisite is redeemed, and
// after a record that completes them.
TEST_F(Quests, PassiveQuestsRedeemThemselves) {
    auto passive = questTask("tp", "play_scene", "s");
    passive->is_passive = 1;
    putQuests({questTask("t", "play_scene", "s"), passive},
              {macroQuest("pre", "davave", "t"), macroQuest("p1", "davave", "tp", "pre"),
               macroQuest("p2", "davave", "tp"), macroQuest("p3", "davave", "tp", "pre")});
    questInfo =
        Value::array({userQuest("t", "pre", 1, 3), userQuest("tp", "p1", 1, 2), userQuest("tp", "p2", 1, 2)});
    startWith({}, islandtest::IslandFixture::unlocked({"davave"}));
    EXPECT_EQ(parked("davave"), Keys{"p1:0"}) << "p2 has no prerequisite; parked off the map";
    showIsland(std::nullopt);
    forgetCalls();
    progress({userQuest("tp", "p3", 1, 2)}, {"p3"});
    EXPECT_EQ(redeemCalls(), Keys{"p3"});
}

// A client action is reported for the first active task of that category and data, when the rule
// lists the category; a missing rule reports nothing.
TEST_F(Quests, ClientActionsAreReportedByTheRule) {
    putQuests({questTask("t1", "tapped", "qel"), questTask("t2", "tapped", "qel"),
               questTask("t3", "craft_item", "x")},
              {macroQuest("q1", "qel", "t1"), macroQuest("q2", "qel", "t2"), macroQuest("q3", "qel", "t3")},
              "ask_gift,tapped");
    questInfo = Value::array({userQuest("t1", "q1"), userQuest("t2", "q2"), userQuest("t3", "q3")});
    startWith({});
    quests.checkAnyQuestToUpdate("tapped", "qel");
    quests.checkAnyQuestToUpdate("tapped", "coldmere");
    quests.checkAnyQuestToUpdate("craft_item", "x");
    EXPECT_EQ(questReports(), Keys{"tapped:qel"}) << "one report, the rule's categories only";
    putRules({});
    forgetCalls();
    quests.checkAnyQuestToUpdate("tapped", "qel");
    EXPECT_TRUE(questReports().empty()) << "no rule reads \"null\"";
}

// Intros: kingdom quests before world quests; the next one is the first that may be shown here; the
// queue outlives a soft restart of the same account, not a start of another.
TEST_F(Quests, IntrosQueueKingdomQuestsFirstAndComeOutWhereTheyMayBeShown) {
    putLines();
    questTexts(
        {{"world_quest_1_intro", "Guide: hello"}, {"a1_intro", "Guide: qel"}, {"c1_intro", "_blank_"}});
    questInfo =
        Value::array({userQuest("tw", "world_quest_1"), userQuest("ta1", "a1"), userQuest("tc", "c1")});
    for (double id : {11.0, 12.0}) {
        vess::UserState::instance().userId = id;
        r51core::utils::SharedObjectUtils::setSharedObject(quests.getSharedObjectKey(), "CompletedQuests",
                                                           Value::null());
    }
    vess::UserState::instance().userId = 11;
    startWith({});
    EXPECT_TRUE(quests.questIntrosQueue().empty())
        << "the flow took the first world quest's intro at the start";
    quests.queueQuestIntro(quests.getUserMacroQuestVOByMacroQuestTypeKey("world_quest_1"));
    quests.queueQuestIntro(quests.getUserMacroQuestVOByMacroQuestTypeKey("a1"));
    quests.queueQuestIntro(quests.getUserMacroQuestVOByMacroQuestTypeKey("c1"));
    ASSERT_EQ(keysOf(quests.questIntrosQueue()), (Keys{"a1", "world_quest_1"}))
        << "an intro of \"_blank_\" is none";
    EXPECT_EQ(backend::VO::textOf(quests.questIntrosQueue().front()->macro_quest_type_key), "a1");
    auto next = quests.NextQuestIntro();
    ASSERT_TRUE(next) << "on the world map the world quest";
    EXPECT_EQ(backend::VO::textOf(next->macro_quest_type_key), "world_quest_1");
    EXPECT_FALSE(quests.NextQuestIntro()) << "a1 waits for its kingdom";
    quests.reset();
    quests.initialize();
    // The start-up info queues the first world quest again, and the flow takes it again.
    EXPECT_EQ(keysOf(quests.questIntrosQueue()), Keys{"a1"}) << "the same account keeps a1";
    quests.reset();
    vess::UserState::instance().userId = 12;
    quests.initialize();
    EXPECT_TRUE(quests.questIntrosQueue().empty()) << "another account's intros are not shown";
}

// The per-kingdom lists: active quests in display order, then the store's quests of the kingdom, the
// most recently parked first; "world" is the hub's list; a kingdom with only an empty store list
// counts for the island with quests but has none active.
TEST_F(Quests, KingdomListsEndWithTheStoredQuestsAndTheWorldIsTheHub) {
    putLines();
    questInfo = Value::array({userQuest("ta1", "a1", 1, 2), userQuest("ta2", "a2"), userQuest("tb", "a2"),
                              userQuest("tc", "c1", 1, 2), userQuest("th", "hub")});
    startWith({}, islandtest::IslandFixture::unlocked({"davave", "qel"}));
    Keys parkedKeys = {"a1", "c1"};
    quests.redeemMacroQuests(parkedKeys);
    EXPECT_EQ(keysOf(quests.getActiveUserMacroQuestsForKingdom(std::string("qel"))), (Keys{"a2", "a1"}));
    EXPECT_EQ(keysOf(quests.getActiveUserMacroQuestsForKingdom(std::string("world"))), Keys{"hub"});
    EXPECT_TRUE(quests.getActiveUserMacroQuestsForKingdom(std::nullopt).empty());
    EXPECT_TRUE(quests.ifQuestsActiveForIsland("coldmere"));
    Value store = quests.completedQuestsStore();
    store.set("qel", Value::array());
    store.set("coldmere", Value::array());
    quests.saveCompletedQuestsStore(store);
    EXPECT_FALSE(quests.ifQuestsActiveForIsland("coldmere"));
    EXPECT_EQ(quests.getActiveIslandKeyByUserQuests(), std::optional<std::string>("coldmere"))
        << "the first kingdom by key that holds user quests";
    EXPECT_TRUE(quests.hasAnyActiveQuests());
    // The store lives on the device, under the player's id; a soft restart empties it.
    EXPECT_EQ(quests.getSharedObjectKey(),
              "CompletedQuests_" + std::to_string(static_cast<long>(vess::UserState::instance().userId)));
    quests.reset();
    EXPECT_FALSE(r51core::utils::SharedObjectUtils::getSharedObject(quests.getSharedObjectKey())
                     ->get("CompletedQuests")
                     .isObject());
}

// World quests, the kingdom's next unlock, story work left and the material's kingdom.
TEST_F(Quests, QueriesOverTheWorldQuestTheChainAndTheUnlockedIslands) {
    putQuests({questTask("t", "play_scene", "s"), questTask("tu", "unlock_scene", "vault")},
              {macroQuest("w_first", "davave", "t"), macroQuest("w_second", "davave", "t"),
               macroQuest("a1", "qel", "t", "w_second"), macroQuest("a2", "qel", "tu", "a1"),
               macroQuest("c1", "coldmere", "t", "w_first")});
    questInfo = Value::array({userQuest("t", "w_second"), userQuest("t", "w_first"), userQuest("t", "a1")});
    startWith({}, islandtest::IslandFixture::unlocked({"davave", "qel", "coldmere"}));
    EXPECT_TRUE(quests.doesCurrentWorldQuestTriggerAnyKingdomQuest("coldmere"))
        << "the first world quest by row order";
    EXPECT_FALSE(quests.doesCurrentWorldQuestTriggerAnyKingdomQuest("qel"));
    EXPECT_TRUE(quests.isAnyKingdomQuestActive("qel"));
    EXPECT_FALSE(quests.isAnyKingdomQuestActive("coldmere"));
    EXPECT_FALSE(islands.isIslandCompleted("coldmere")) << "the world quest still leads there";
    const auto next = quests.getNextSceneOrLocationUnlockQuestForKingdom("qel");
    ASSERT_TRUE(next) << "the chain past the story quest";
    EXPECT_EQ(backend::VO::textOf(next->key), "a2");
    EXPECT_FALSE(quests.getNextSceneOrLocationUnlockQuestForKingdom("coldmere"));
    EXPECT_TRUE(quests.isWorldMainQuest("w_first"));
    EXPECT_FALSE(quests.isWorldMainQuest("a1"));
    EXPECT_EQ(quests.getUnlockedIslandKeyWithReward("amber"), std::optional<std::string>("coldmere"))
        << "no scene gives it: the island examined last, the first of the sorted list";
    showIsland(std::string("coldmere"));
    EXPECT_EQ(quests.getUnlockedIslandKeyWithReward("amber"), std::optional<std::string>("coldmere"));
}

// A skip is sent with the task and its macro quest; success runs the kept callback, a refusal only
// the failure callback, so the caller can take back what it marked before the call.
TEST_F(Quests, ASkipRunsItsCallbackOnSuccessAndOnlyTheFailureCallbackOnARefusal) {
    putLines();
    questInfo = Value::array({userQuest("ta1", "a1")});
    startWith({});
    struct Case {
        bool refused;
        Keys calls;
    };
    for (const auto& c : {Case{false, {"ok"}}, Case{true, {"failed"}}}) {
        SCOPED_TRACE(c.refused ? "refused" : "accepted");
        forgetCalls();
        Keys calls;
        quests.finishQuestWithGold(
            "ta1", "a1", [&calls] { calls.push_back("ok"); }, [&calls] { calls.push_back("failed"); });
        flush();
        const auto skips = sent();
        ASSERT_EQ(1u, skips.size());
        EXPECT_EQ(skips[0].command, "quest.skipQuest");
        EXPECT_EQ(skips[0].args.at(0).asString(), "ta1");
        EXPECT_EQ(skips[0].args.at(1).asString(), "a1");
        if (c.refused) {
            answerFailure(skips[0], 211);
        } else {
            answer(skips[0], Value::object());
        }
        EXPECT_EQ(calls, c.calls);
    }
}

// Two skips under way: each reply reaches the callbacks of its own skip, whatever the order of the
// replies (one kept callback would hand the first reply to the second row).
TEST_F(Quests, ConcurrentSkipsEachAnswerTheirOwnCallbacks) {
    putLines();
    questInfo = Value::array({userQuest("ta1", "a1"), userQuest("tb", "a2")});
    startWith({});
    forgetCalls();
    Keys calls;
    quests.finishQuestWithGold(
        "ta1", "a1", [&calls] { calls.push_back("a ok"); }, [&calls] { calls.push_back("a failed"); });
    quests.finishQuestWithGold(
        "tb", "a2", [&calls] { calls.push_back("b ok"); }, [&calls] { calls.push_back("b failed"); });
    flush();
    const auto skips = sent();
    ASSERT_EQ(2u, skips.size());
    answerFailure(skips[1], 211);
    answer(skips[0], Value::object());
    EXPECT_EQ(calls, (Keys{"b failed", "a ok"}));
}

// The tier-2 kingdom with quests whose window ends first; kingdoms without quests, ended windows,
// tier-1 kingdoms and the world do not count; without a server time no window is open.
TEST_F(Quests, TheTimedKingdomEndingFirstIsTheOneWithTheLowestTime) {
    static constexpr double now = 1'800'000'000;
    auto previous = backend::VO::ServerClock::setProvider([] { return std::optional<double>(now); });
    auto timed = [](const std::string& key, double endOffset) {
        auto i = islandtest::island(key, 2, 5);
        i->startTime = static_cast<std::int32_t>(now - 1000);
        i->endTime = static_cast<std::int32_t>(now + endOffset);
        return i;
    };
    putWorld({islandtest::island("davave", 1, 0), islandtest::island("qel", 1, 2), timed("late", 9000),
              timed("soon", 600), timed("over", -10), timed("idle", 60)});
    putQuests({questTask("t", "play_scene", "s")},
              {macroQuest("qa", "qel", "t"), macroQuest("ql", "late", "t"), macroQuest("qs", "soon", "t"),
               macroQuest("qo", "over", "t"), macroQuest("world_quest_1", "davave", "t")});
    questInfo = Value::array({userQuest("t", "qa"), userQuest("t", "ql"), userQuest("t", "qs"),
                              userQuest("t", "qo"), userQuest("t", "world_quest_1")});
    startWith({});
    EXPECT_EQ(quests.getT2QuestWithLowestTime(), std::optional<std::string>("soon"))
        << "\"idle\" ends sooner but has no quest; \"over\" has ended";
    backend::VO::ServerClock::setProvider(nullptr);
    EXPECT_EQ(quests.getT2QuestWithLowestTime(), std::nullopt);
    backend::VO::ServerClock::setProvider(previous);
}

// Scene-unlock readiness: the story quest's last "unlock_scene" task names the scene; it is ready
// when the player holds every material of its requirements, and the event names the last one and
// whether the inking plays (after a progress record) or not (after the post-outro refresh).
TEST_F(Quests, TheStorysSceneUnlockIsAnnouncedReadyWhenItsMaterialsAreHeld) {
    struct Case {
        const char* requirements;
        int held;
        bool ready;
        const char* craftKey;
    };
    for (const auto& c :
         {Case{"gem*1,amber*3", 3, true, "amber"}, Case{"amber*3", 2, false, ""}, Case{"", 0, true, ""}}) {
        SCOPED_TRACE(std::string("requirements \"") + c.requirements + "\", amber held " +
                     std::to_string(c.held));
        putQuests({questTask("tp", "play_scene", "s"), questTask("tu1", "unlock_scene", "cellar"),
                   questTask("tu2", "unlock_scene", "vault")},
                  {macroQuest("a1", "qel", "tp,tu1,tu2")});
        putScenes({scene("cellar"), scene("vault", "", c.requirements)});
        questInfo = Value::array({userQuest("tp", "a1"), userQuest("tu1", "a1"), userQuest("tu2", "a1")});
        Value inventory = islandtest::IslandFixture::held("gem", 1);
        if (c.held > 0) {
            inventory.push(islandtest::IslandFixture::held("amber", c.held).at(0));
        }
        startWith({}, islandtest::IslandFixture::unlocked({"davave", "qel"}), inventory);
        showIsland(std::string("qel"));
        std::vector<std::pair<std::string, bool>> announced;
        auto listener = r51core::managers::GlobalEventManager::instance().addEventListener(
            vess::events::SceneUnlockReadyEvent::SHOW_SCENE_UNLOCK_READY, [&announced](platform::Event& e) {
                auto& ready = static_cast<vess::events::SceneUnlockReadyEvent&>(e);
                EXPECT_EQ(backend::VO::textOf(ready.questTypeVO->key), "tu2");
                announced.emplace_back(ready.craftKey, ready.isShowingInkingAnimation);
            });
        progress({userQuest("tp", "a1", 1, 2)});
        quests.refreshQuestAfterFinishingOutros();
        using Announced = std::vector<std::pair<std::string, bool>>;
        EXPECT_EQ(announced, c.ready ? (Announced{{c.craftKey, true}, {c.craftKey, false}}) : Announced{});
        listener.remove();
        quests.reset();
    }
}

// A "collect_item" task's data is the item; a filter names the scene: the first scene giving the
// item, or its root scene when it has one; an item no scene gives matches only the empty filter; a
// task of a type the tables lack matches nothing.
TEST_F(Quests, ACollectTaskMatchesTheRootSceneOfTheFirstSceneGivingItsItem) {
    putQuests({questTask("tf", "collect_item", "feather"), questTask("tx", "collect_item", "nowhere")},
              {macroQuest("a1", "qel", "tf"), macroQuest("a2", "qel", "tx")});
    putScenes({scene("attic"), scene("attic2", "attic"), scene("barn")},
              {{"attic2", "feather"}, {"barn", "feather"}});
    // A task the tables do not know, as a server may send one, matches nothing.
    questInfo = Value::array({userQuest("tf", "a1"), userQuest("tx", "a2"), userQuest("ghost", "a2")});
    startWith({});
    struct Case {
        const char* filter;
        Keys tasks;
    };
    for (const auto& c :
         {Case{"attic", {"tf"}}, Case{"attic2", {}}, Case{"barn", {}}, Case{"", {"tf", "tx"}}}) {
        SCOPED_TRACE(std::string("filter \"") + c.filter + "\"");
        Keys found;
        for (const auto& task : quests.listAllActiveQuestsOfTypeName({"collect_item"}, c.filter)) {
            found.push_back(backend::VO::textOf(task->quest_type_key));
        }
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, c.tasks);
    }
}

} // namespace
} // namespace questtest
