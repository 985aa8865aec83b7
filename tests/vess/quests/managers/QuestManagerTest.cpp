#include "vess/quests/managers/QuestManager.h"

#include <gtest/gtest.h>

#include "vess/events/TutorialEvent.h"
#include "vess/quests/managers/QuestFixture.h"

namespace questtest {
namespace {

using Keys = std::vector<std::string>;

class Quests : public QuestFixture {
protected:
    void SetUp() override {
        QuestFixture::SetUp();
        putWorld();
    }
    // A kingdom line a1 -> a2 of "ashvale", a hub quest, a coldmere quest and a world quest.
    void putLines() {
        putQuests({questTask("ta1", "tapped", "ashvale"), questTask("ta2", "play_scene", "s2"),
                   questTask("tb", "play_scene", "s3"), questTask("th", "play_scene", "h"),
                   questTask("tc", "play_scene", "c"), questTask("tw", "play_scene", "w")},
                  {macroQuest("a1", "ashvale", "ta1"), macroQuest("a2", "ashvale", "ta2,tb", "a1"),
                   macroQuest("hub", "davave", "th"), macroQuest("c1", "coldmere", "tc"),
                   macroQuest("world_quest_1", "davave", "tw")});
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
    EXPECT_EQ(seen, (Keys{"refresh", "init ready"}));
    EXPECT_EQ(statusOf("a1"), 1U);
    EXPECT_EQ(statusOf("a2"), 1U) << "active once a task made it so";
    EXPECT_EQ(statusOf("hub"), 3U) << "the last task's status";
    ASSERT_EQ(quests.questIntrosQueue().size(), 1U);
    EXPECT_EQ(questFlow->calls, Keys{"doober complete"}) << "the flow goes on to the first intro";
    EXPECT_TRUE(quests.questStaticData()->getMacroQuestTypeVOByKey("a1")->isIntroShown);
    EXPECT_EQ(keysOf(quests.getActiveUserMacroQuestsForKingdom(std::string("ashvale"))), (Keys{"a1", "a2"}));
    EXPECT_EQ(keysOf(quests.getActiveUserMacroQuestsForKingdom(std::string("world"))),
              (Keys{"world_quest_1"}));
}

// A new player's quests wait for the tutorial's "init_quests".
TEST_F(Quests, ANewPlayersQuestsWaitForTheTutorial) {
    class NewPlayer : public backend::seams::ITutorialProbe {
    public:
        platform::EventDispatcher bus;
        [[nodiscard]] bool isFirstTutorialPlayed() const override { return false; }
        platform::EventDispatcher* tutorialBus() override { return &bus; }
    };
    putLines();
    auto tutorial = std::make_shared<NewPlayer>();
    backend::seams::SeamRegistry::instance().set<backend::seams::ITutorialProbe>(tutorial);
    questInfo = Value::array({userQuest("ta1", "a1")});
    startWith({});
    EXPECT_FALSE(quests.isReady());
    EXPECT_FALSE(quests.getUserMacroQuestVOByMacroQuestTypeKey("a1"));
    tutorial->bus.dispatchEvent(platform::Event("init_quests"));
    EXPECT_TRUE(quests.isReady());
    EXPECT_EQ(statusOf("a1"), 1U);
}

// A record's steps: completed quests replaced (an invisible one not listed), unlocked keys gathering
// until the refresh, each changed task listing its quest, an abort clearing the banners' list; a
// record while the game is not fully loaded is dropped.
TEST_F(Quests, AProgressRecordIsAppliedInItsSteps) {
    putLines();
    auto hidden = macroQuest("hidden", "ashvale", "th");
    hidden->invisible = 1;
    putTable("VessMacroQuestTypeVO",
             std::vector<std::shared_ptr<backend::VO::VessMacroQuestTypeVO>>{
                 macroQuest("a1", "ashvale", "ta1"), macroQuest("a2", "ashvale", "ta2,tb", "a1"),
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
    EXPECT_EQ(questFlow->calls.back(), "progress hub hub");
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
              {macroQuest("a", "ashvale", "t"), macroQuest("b", "ashvale", "t"),
               macroQuest("c", "ashvale", "t"), macroQuest("h", "davave", "t"),
               macroQuest("k", "coldmere", "t")});
    startWith({}, islandtest::IslandFixture::unlocked({"davave", "ashvale"}));
    showIsland(std::string("ashvale"));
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
    EXPECT_EQ(parked("ashvale"), Keys{"a:0"});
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
        {macroQuest("a", "ashvale", "t"), macroQuest("h", "davave", "t"), macroQuest("k", "coldmere", "t")});
    questInfo =
        Value::array({userQuest("t", "a", 1, 2), userQuest("t", "h", 1, 2), userQuest("t", "k", 1, 2)});
    startWith({}, islandtest::IslandFixture::unlocked({"davave", "ashvale"}));
    Keys all = {"a", "h", "k"};
    quests.redeemMacroQuests(all);
    ASSERT_EQ(parked("ashvale"), Keys{"a:0"});
    showIsland(std::string("ashvale"));
    forgetCalls();
    questFlow->calls.clear();
    hudSwitchesTo("conversation_popup_view");
    hudSwitchesTo("game_island_view");
    EXPECT_TRUE(questFlow->calls.empty()) << "in and out of a dialogue";
    EXPECT_TRUE(redeemCalls().empty());

    hudSwitchesTo("world_view");
    hudSwitchesTo("game_island_view");
    EXPECT_EQ(redeemCalls(), Keys{"a,h"}) << "gathered from the last record to the first, then sent reversed";
    EXPECT_EQ(parked("ashvale"), Keys{"a:1"});
    EXPECT_EQ(parked("davave"), Keys{"h:1"});
    EXPECT_EQ(parked("coldmere"), Keys{"k:0"}) << "another kingdom's quest waits";
    // The same key parked again beside the marked one, then the call fails.
    Keys again = {"a"};
    showSceneView();
    quests.redeemMacroQuests(again);
    ASSERT_EQ(parked("ashvale"), (Keys{"a:1", "a:0"}));
    answerFailure(sent().front());
    EXPECT_EQ(parked("ashvale"), (Keys{"a:0", "a:0"}));
    EXPECT_EQ(parked("davave"), Keys{"h:0"});
}

// A redeem reply's payload record is applied in the call's callback, before the batch's top-level
// one; the keys it reports redeemed go out in "QUESTS_REDEEMED" and to the flow, and the flow's
// list starts anew after the run while listeners keep theirs.
TEST_F(Quests, ARedeemReplysRecordComesBeforeTheBatchsAndAnnouncesTheRedeemedQuests) {
    putLines();
    questInfo = Value::array({userQuest("ta1", "a1", 1, 2)});
    startWith({}, islandtest::IslandFixture::unlocked({"davave", "ashvale"}));
    showIsland(std::string("ashvale"));
    forgetCalls();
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
    questFlow->calls.clear();
    answer(sent().back(), payload, batch);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(quests.getUnlockedMacroQuestKeys(), (Keys{"a2", "c1"})) << "the payload's record first";
    ASSERT_TRUE(heard);
    EXPECT_EQ(*heard, Keys{"a1"});
    EXPECT_EQ(questFlow->calls.at(1), "redeem a1");
    questFlow->calls.clear();
    hudSwitchesTo("world_view");
    EXPECT_EQ(questFlow->calls.front(), "redeem") << "the next run starts with an empty list";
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
    putQuests({questTask("t1", "tapped", "ashvale"), questTask("t2", "tapped", "ashvale"),
               questTask("t3", "craft_item", "x")},
              {macroQuest("q1", "ashvale", "t1"), macroQuest("q2", "ashvale", "t2"),
               macroQuest("q3", "ashvale", "t3")},
              "ask_gift,tapped");
    questInfo = Value::array({userQuest("t1", "q1"), userQuest("t2", "q2"), userQuest("t3", "q3")});
    startWith({});
    quests.checkAnyQuestToUpdate("tapped", "ashvale");
    quests.checkAnyQuestToUpdate("tapped", "coldmere");
    quests.checkAnyQuestToUpdate("craft_item", "x");
    EXPECT_EQ(questReports(), Keys{"tapped:ashvale"}) << "one report, the rule's categories only";
    putRules({});
    forgetCalls();
    quests.checkAnyQuestToUpdate("tapped", "ashvale");
    EXPECT_TRUE(questReports().empty()) << "no rule reads \"null\"";
}

// Intros: kingdom quests before world quests; the next one is the first that may be shown here; the
// queue outlives a soft restart of the same account, not a start of another.
TEST_F(Quests, IntrosQueueKingdomQuestsFirstAndComeOutWhereTheyMayBeShown) {
    putLines();
    questTexts(
        {{"world_quest_1_intro", "Guide: hello"}, {"a1_intro", "Guide: ashvale"}, {"c1_intro", "_blank_"}});
    questInfo =
        Value::array({userQuest("tw", "world_quest_1"), userQuest("ta1", "a1"), userQuest("tc", "c1")});
    for (double id : {11.0, 12.0}) {
        vess::UserState::instance().userId = id;
        r51core::utils::SharedObjectUtils::setSharedObject(quests.getSharedObjectKey(), "CompletedQuests",
                                                           Value::null());
    }
    vess::UserState::instance().userId = 11;
    startWith({});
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
    // The start-up info queues the first world quest again.
    EXPECT_EQ(keysOf(quests.questIntrosQueue()), (Keys{"a1", "world_quest_1"}))
        << "the same account keeps a1";
    quests.reset();
    vess::UserState::instance().userId = 12;
    quests.initialize();
    EXPECT_EQ(keysOf(quests.questIntrosQueue()), Keys{"world_quest_1"})
        << "another account's intros are not shown";
}

// The per-kingdom lists: active quests in display order, then the store's quests of the kingdom, the
// most recently parked first; "world" is the hub's list; a kingdom with only an empty store list
// counts for the island with quests but has none active.
TEST_F(Quests, KingdomListsEndWithTheStoredQuestsAndTheWorldIsTheHub) {
    putLines();
    questInfo = Value::array({userQuest("ta1", "a1", 1, 2), userQuest("ta2", "a2"), userQuest("tb", "a2"),
                              userQuest("tc", "c1", 1, 2), userQuest("th", "hub")});
    startWith({}, islandtest::IslandFixture::unlocked({"davave", "ashvale"}));
    Keys parkedKeys = {"a1", "c1"};
    quests.redeemMacroQuests(parkedKeys);
    EXPECT_EQ(keysOf(quests.getActiveUserMacroQuestsForKingdom(std::string("ashvale"))), (Keys{"a2", "a1"}));
    EXPECT_EQ(keysOf(quests.getActiveUserMacroQuestsForKingdom(std::string("world"))), Keys{"hub"});
    EXPECT_TRUE(quests.getActiveUserMacroQuestsForKingdom(std::nullopt).empty());
    EXPECT_TRUE(quests.ifQuestsActiveForIsland("coldmere"));
    Value store = quests.completedQuestsStore();
    store.set("ashvale", Value::array());
    store.set("coldmere", Value::array());
    quests.saveCompletedQuestsStore(store);
    EXPECT_FALSE(quests.ifQuestsActiveForIsland("coldmere"));
    EXPECT_EQ(quests.getActiveIslandKeyByUserQuests(), std::optional<std::string>("ashvale"));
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
               macroQuest("a1", "ashvale", "t", "w_second"), macroQuest("a2", "ashvale", "tu", "a1"),
               macroQuest("c1", "coldmere", "t", "w_first")});
    questInfo = Value::array({userQuest("t", "w_second"), userQuest("t", "w_first"), userQuest("t", "a1")});
    startWith({}, islandtest::IslandFixture::unlocked({"davave", "ashvale", "coldmere"}));
    EXPECT_TRUE(quests.doesCurrentWorldQuestTriggerAnyKingdomQuest("coldmere"))
        << "the first world quest by row order";
    EXPECT_FALSE(quests.doesCurrentWorldQuestTriggerAnyKingdomQuest("ashvale"));
    EXPECT_TRUE(quests.isAnyKingdomQuestActive("ashvale"));
    EXPECT_FALSE(quests.isAnyKingdomQuestActive("coldmere"));
    EXPECT_FALSE(islands.isIslandCompleted("coldmere")) << "the world quest still leads there";
    const auto next = quests.getNextSceneOrLocationUnlockQuestForKingdom("ashvale");
    ASSERT_TRUE(next) << "the chain past the story quest";
    EXPECT_EQ(backend::VO::textOf(next->key), "a2");
    EXPECT_FALSE(quests.getNextSceneOrLocationUnlockQuestForKingdom("coldmere"));
    EXPECT_TRUE(quests.isWorldMainQuest("w_first"));
    EXPECT_FALSE(quests.isWorldMainQuest("a1"));
    EXPECT_EQ(quests.getUnlockedIslandKeyWithReward("amber"), std::optional<std::string>("ashvale"))
        << "no scene gives it: the island examined last, the first of the sorted list";
    showIsland(std::string("coldmere"));
    EXPECT_EQ(quests.getUnlockedIslandKeyWithReward("amber"), std::optional<std::string>("coldmere"));
}

} // namespace
} // namespace questtest
