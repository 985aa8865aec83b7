// The tier-4 kingdoms over the real quest manager and islands: which hidden kingdom and quest are
// active and how its craft steps are numbered, which themed scenes may be played, the recomputation
// on every redeem, and the reveal, which waits for the world map before it asks the server.
#include "vess/managers/T4KingdomManager.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "assets/utils/TimeWindowUtils.h"
#include "backend/VO/SceneVO.h"
#include "platform/display/MouseEvent.h"
#include "vess/managers/UnhideT4Kingdom.h"
#include "vess/quests/managers/QuestFixture.h"
#include "vess/t4/ui/icons/T4QuestIcon.h"

namespace questtest {
namespace {

using islandtest::Keys;
using vess::managers::T4KingdomManager;

// A kingdom entity of the world map that records what the reveal does to it.
class RevealedKingdom : public vess::managers::islands::IKingdomEntity {
public:
    // The calls in the order they came, so that one comparison checks both which were made and
    // their sequence.
    Keys done;
    [[nodiscard]] std::string islandKey() const override { return "tfour"; }
    void showMe(bool zoomed) override { done.push_back(zoomed ? "entered" : "camera on it"); }
    void showSelectionEffectOnEntity() override { done.emplace_back("selection effect"); }
    // Left out of the record, so a removal does not disturb the expected list.
    void removeSelectionEffect() override {}
    void serverDataChanged() override { done.emplace_back("server state read"); }
};

// Hidden kingdoms "tlater" and "tfour" (in that data order), two open ones and the hub. The line of
// "tfour": M0 (two crafts), M1 (a scene), M2 (a craft and the reveal); "tlater" has one quest.
class T4Kingdoms : public QuestFixture {
protected:
    T4KingdomManager& t4 = T4KingdomManager::instance();
    std::shared_ptr<RevealedKingdom> kingdom = std::make_shared<RevealedKingdom>();

    void SetUp() override {
        QuestFixture::SetUp();
        listen({"t4_quest_info_update"});
        putWorld({islandtest::island("davave", 1, 5), islandtest::island("qel", 1, 1),
                  islandtest::island("coldmere", 1, 2), islandtest::island("tlater", 4, 3),
                  islandtest::island("tfour", 4, 4)});
        // The fourth argument of a macro quest names the one before it, which chains M0, M1 and
        // M2. The craft steps come from the tasks: c1 and c2 in M0, c3 in M2, none in M1. A0
        // belongs to an open kingdom and is of the "normal" type.
        putQuests(
            {questTask("c1", "craft_item", "craft_cloth"), questTask("c2", "craft_item", "craft_charm"),
             questTask("p1", "play_scene", "stardust"), questTask("c3", "craft_item", "craft_cloth"),
             questTask("u1", "unlock_kingdom", "tfour"), questTask("l1", "craft_item", "craft_map"),
             questTask("a1", "play_scene", "garden")},
            {macroQuest("M0", "tfour", "c1,c2", "", "t4", 1), macroQuest("M1", "tfour", "p1", "M0", "t4", 2),
             macroQuest("M2", "tfour", "c3,u1", "M1", "t4", 3), macroQuest("L0", "tlater", "l1", "", "t4", 4),
             macroQuest("A0", "qel", "a1", "", "normal", 5)});
    }
    void TearDown() override {
        // The manager is a shared instance that listens for redeems, so it lets go before the
        // quest fixture beneath it is taken down.
        t4.reset();
        QuestFixture::TearDown();
    }
    // The player's start with these tasks active, then the manager's start.
    void startAt(std::initializer_list<std::pair<const char*, const char*>> active) {
        // The active quests must be in the player's data before startWith delivers it. The manager
        // starts last and finds islands and quests ready, so it works the line out at once.
        for (const auto& [task, macro] : active) {
            questInfo.push(userQuest(task, macro));
        }
        // The two tier-4 kingdoms are absent from the unlocked list, which is what makes them
        // hidden.
        startWith({}, islandtest::IslandFixture::unlocked({"davave", "qel", "coldmere"}));
        t4.initialize();
    }
    static backend::VO::SceneVO themed(const std::string& theme) {
        backend::VO::SceneVO scene;
        scene.name = "scene_of_" + theme;
        scene.theme = theme;
        return scene;
    }
    [[nodiscard]] long unlockCalls() {
        // Calls may still be queued, and without the flush a request already made would be counted
        // as none.
        flush();
        const auto list = commands();
        return std::count(list.begin(), list.end(), "island.unlock");
    }
};

// One active task with its macro quest, and the place in the line expected from it.
struct LineCase {
    const char* name;
    const char* task;
    const char* macro;
    int questIndex, craftIndex;
    bool readyForUnlock;
};

class T4Line : public T4Kingdoms, public ::testing::WithParamInterface<LineCase> {};

// The expected craft index equals the number of craft tasks in the quests before the active one: 0
// in M0, then 2 in M1 and in M2. M1 has no craft of its own, so its index already points at c3,
// the next one to come.
TEST_P(T4Line, TheActiveQuestPlacesTheLineAndNumbersItsCraftSteps) {
    const auto& c = GetParam();
    startAt({{c.task, c.macro}});
    ASSERT_TRUE(t4.isReady());
    EXPECT_EQ(t4.activeT4IslandKey(), "tfour");
    EXPECT_EQ(t4.activeT4MacroQuestKey(), c.macro);
    EXPECT_EQ(t4.getActiveQuestIndex(), c.questIndex);
    EXPECT_EQ(t4.getActiveCraftQuestIndex(), c.craftIndex);
    EXPECT_EQ(t4.getActiveT4MacroQuestCount(), 3);
    // The two counts agree by chance. The first counts the quests M0 to M2, this one the craft
    // tasks c1, c2 and c3; M1 adds to the first alone.
    EXPECT_EQ(t4.getActiveT4CrafterMacroQuestCount(), 3);
    // Steps 0 and 1 are M0's, step 2 is M2's; a step past the last has no entry.
    EXPECT_EQ(t4.getMacroQuestIndexByCraftQuestIndex(0), 0);
    EXPECT_EQ(t4.getMacroQuestIndexByCraftQuestIndex(1), 0);
    EXPECT_EQ(t4.getMacroQuestIndexByCraftQuestIndex(2), 2);
    // The 0 is also the answer for the real steps of M0, so a caller has to compare the step with
    // the craft count before it relies on the result.
    EXPECT_EQ(t4.getMacroQuestIndexByCraftQuestIndex(7), 0);
    EXPECT_EQ(t4.isReadyForUnlock(), c.readyForUnlock);
    // Stops the test on null, since the next line dereferences the result.
    ASSERT_NE(t4.getActiveT4MacroQuestVOByIndex(2), nullptr);
    EXPECT_EQ(*t4.getActiveT4MacroQuestVOByIndex(2)->key, "M2");
    EXPECT_EQ(t4.getActiveT4MacroQuestVOByIndex(3), nullptr) << "past the last \"t4\" quest";
    // The island key is filled in, while the catalogue and scale marks stay in the text to be
    // replaced later.
    EXPECT_EQ(t4.themeURL(t4.activeT4IslandKey()), "$CATALOG$/img/themes/$SCALE$/tfour.jxr");
}

// Only the task that unlocks the kingdom makes the line ready. The names become part of the test
// names, where gtest accepts letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Quests, T4Line,
                         ::testing::Values(LineCase{"first", "c1", "M0", 0, 0, false},
                                           LineCase{"scene", "p1", "M1", 1, 2, false},
                                           LineCase{"reveal", "u1", "M2", 2, 2, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// M0 is listed first among the active quests and still loses, so the order of the islands decides
// and not that of the player's quests. The craft count then covers "tlater" alone, with its single
// task l1.
TEST_F(T4Kingdoms, OfTwoActiveHiddenKingdomsTheEarlierInIslandDataOrderIsActive) {
    startAt({{"c1", "M0"}, {"l1", "L0"}});
    EXPECT_EQ(t4.activeT4IslandKey(), "tlater");
    EXPECT_EQ(t4.activeT4MacroQuestKey(), "L0");
    EXPECT_EQ(t4.getActiveT4CrafterMacroQuestCount(), 1);
}

TEST_F(T4Kingdoms, WithoutAnActiveHiddenKingdomEverythingIsZeroAndTheUpdateIsStillSent) {
    startAt({{"a1", "A0"}});
    // Ready means that the line has been worked out, not that a hidden kingdom was found.
    EXPECT_TRUE(t4.isReady());
    EXPECT_EQ(t4.activeT4IslandKey(), "");
    EXPECT_EQ(t4.getActiveT4MacroQuestCount(), 0);
    EXPECT_FALSE(t4.isReadyForUnlock());
    EXPECT_TRUE(t4.getT4Scenes().empty());
    EXPECT_EQ(std::count(events.begin(), events.end(), "t4_quest_info_update"), 1);
}

// Two ways make a scene playable: its theme is the active hidden kingdom, or its theme is an
// unlocked one. "tlater" is neither, although it is a kingdom of the same tier.
TEST_F(T4Kingdoms, ThemedScenesArePlayableForTheActiveHiddenKingdomAndForOpenKingdomsOnly) {
    startAt({{"c1", "M0"}});
    EXPECT_TRUE(t4.isT4ScenePlayable(themed("tfour"))) << "the active kingdom, before its unlock";
    EXPECT_FALSE(t4.isT4ScenePlayable(themed("tlater"))) << "another hidden kingdom";
    EXPECT_TRUE(t4.isT4ScenePlayable(themed("qel"))) << "an unlocked kingdom";
    EXPECT_FALSE(t4.isT4ScenePlayable(themed(""))) << "no theme";
}

TEST_F(T4Kingdoms, EveryRedeemWorksTheLineOutAgainAndAResetStopsListening) {
    startAt({{"c1", "M0"}});
    // Drops the update sent at the start, so the count below belongs to the redeem.
    events.clear();
    // The server moved the player on to M1; the redeem's event makes the manager look again.
    progress({userQuest("c1", "M0", 1, 3), userQuest("c2", "M0", 1, 3), userQuest("p1", "M1")}, {}, {"M1"},
             {"M0"});
    r51core::managers::GlobalEventManager::instance().dispatchEvent(platform::Event("QUESTS_REDEEMED"));
    EXPECT_EQ(t4.activeT4MacroQuestKey(), "M1");
    EXPECT_EQ(t4.getActiveCraftQuestIndex(), 2);
    // At least one: the new quest state and the redeem event may each lead to an update, and the
    // number is left open.
    EXPECT_GE(std::count(events.begin(), events.end(), "t4_quest_info_update"), 1);
    t4.reset();
    EXPECT_FALSE(t4.isReady());
    events.clear();
    // The same event as before the reset; it must now find no listener.
    r51core::managers::GlobalEventManager::instance().dispatchEvent(platform::Event("QUESTS_REDEEMED"));
    EXPECT_EQ(std::count(events.begin(), events.end(), "t4_quest_info_update"), 0);
}

TEST_F(T4Kingdoms, StartedBeforeTheQuestsTheManagerWaitsForThemThenWorksTheLineOut) {
    questInfo.push(userQuest("u1", "M2"));
    // The order of startAt turned round: the manager is started while neither source has any data.
    t4.initialize();
    EXPECT_FALSE(t4.isReady()) << "neither the islands nor the quests are ready";
    // Nothing calls the manager after this, so it must notice by itself that islands and quests
    // have become ready.
    startWith({}, islandtest::IslandFixture::unlocked({"davave", "qel"}));
    EXPECT_TRUE(t4.isReady());
    EXPECT_EQ(t4.activeT4MacroQuestKey(), "M2");
}

// The reveal begins on an island and first has to bring the player to the world map. The request
// is tied to the map being shown, not to the collect or to the map being ready.
TEST_F(T4Kingdoms, ARevealStartedOnAnIslandAsksTheServerOnlyOnceTheWorldIsShownAndOnlyOnce) {
    startAt({{"u1", "M2"}});
    showIsland("qel");
    forgetCalls();
    // Taken before the collect, so that clouds raised by the switch can be told from earlier ones.
    const std::size_t cloudsBefore = world->clouds.size();
    t4.onT4QuestSequenceComplete();
    auto map = world->worldMaps.back();
    // Entered on the newest map before that map reports itself shown, so the reveal finds an
    // entity to point at.
    map->kingdoms["tfour"] = kingdom;
    EXPECT_EQ(unlockCalls(), 0) << "nothing is asked before the world map is shown";
    // The pending reveal is kept by the manager until the server has replied.
    ASSERT_NE(t4.reveal(), nullptr);
    // The switch to the world (under the clouds when they came); the map then reports itself shown.
    if (world->clouds.size() > cloudsBefore) {
        auto clouds = world->clouds.back();
        clouds->emit("clouds_ready");
        clouds->emit("idle_started");
        map->ready();
        clouds->emit("outro_complete");
    } else {
        map->ready();
    }
    // Two seconds on a map that is ready but not yet shown still send nothing, so no timer stands
    // in for the showing.
    time.advance(2000);
    EXPECT_EQ(unlockCalls(), 0);
    map->showLoaded();
    // The collect and the showing both come a second time while the reply is outstanding, and
    // neither may add a request.
    t4.onT4QuestSequenceComplete();
    map->showLoaded();
    flush();
    const auto calls = sent();
    // An assert, since the search below dereferences its result and needs the call to be there.
    ASSERT_EQ(
        std::count_if(calls.begin(), calls.end(), [](const auto& c) { return c.command == "island.unlock"; }),
        1)
        << "a second collect and a second showing send nothing more";
    const auto call =
        *std::find_if(calls.begin(), calls.end(), [](const auto& c) { return c.command == "island.unlock"; });
    EXPECT_EQ(call.args.at(0).asNumber(), 7);
    EXPECT_EQ(call.args.at(1).asString(), "tfour");
    EXPECT_EQ(map->unhidden, Keys{"tfour"});
    EXPECT_EQ(map->islandVisible["tfour"], false) << "hidden until the dialogue's unlock effect ends";
    EXPECT_EQ(map->overlaysRemoved, Keys{"tfour"});
    // showMe was called with false, so the camera moves to the kingdom without entering it, and
    // the effect follows. The server state has not been read again, as no reply has come.
    EXPECT_EQ(kingdom->done, (Keys{"camera on it", "selection effect"}));

    Value payload = Value::object();
    payload.set("structureVOList", Value::array({islandtest::structure(41, "mill_1")}));
    // Measured before the reply, so the check below sees just what the reply adds to the queue.
    const auto queued = assets::utils::TimeWindowUtils::queueLength();
    answer(call, payload);
    time.advance(100);
    EXPECT_EQ(t4.reveal(), nullptr) << "the reveal ends with its reply";
    // The buildings sent along with the reply are already in the building manager.
    EXPECT_NE(buildings.getStructureById(41), nullptr);
    EXPECT_EQ(assets::utils::TimeWindowUtils::queueLength(), queued + 1)
        << "the island's refresh out of its locked state waits for the frame-time window";
    // Drops the waiting refresh, so that it does not run in a later test.
    assets::utils::TimeWindowUtils::reset();
    EXPECT_EQ(map->islandVisible["tfour"], false);
    // The reveal object is gone by now, so the manager itself must still know which island to
    // show.
    t4.onIslandUnlockAnimationComplete();
    EXPECT_EQ(map->islandVisible["tfour"], true);
}

TEST_F(T4Kingdoms, ARevealOnTheShownWorldMapAsksAtOnceAndAFailedOneLetsTheCollectComeBack) {
    startAt({{"u1", "M2"}});
    // The start lands on the world map: it reports itself ready and shown.
    auto map = world->worldMaps.back();
    map->ready();
    map->showLoaded();
    time.advance(2000);
    // Marks the map as already shown. No further showing will come, so the reveal has to read this
    // state and ask straight away.
    map->loaded = true;
    forgetCalls();
    t4.onT4QuestSequenceComplete();
    flush();
    const auto calls = sent();
    const auto it =
        std::find_if(calls.begin(), calls.end(), [](const auto& c) { return c.command == "island.unlock"; });
    // Stops here if no request was sent, as the next line answers the one found.
    ASSERT_NE(it, calls.end());
    answerFailure(*it);
    time.advance(100);
    // A failure also ends the reveal, so none is left pending.
    EXPECT_EQ(t4.reveal(), nullptr);
    EXPECT_EQ(map->islandVisible["tfour"], false) << "placed and invisible until the next start";
}

TEST_F(T4Kingdoms, ACompletedTier4QuestsIconRedeemsItOnTheFirstTapAndIgnoresLaterOnes) {
    // Both tasks of M0 are entered as done before the start, which is why startAt gets an empty
    // list.
    questInfo.push(userQuest("c1", "M0", 1, 2));
    questInfo.push(userQuest("c2", "M0", 1, 2));
    startAt({});
    // On the world map, the hidden kingdom's quest is redeemed from there.
    world->worldMaps.back()->ready();
    world->worldMaps.back()->showLoaded();
    time.advance(2000);
    auto icon = r51core::assets::WaitingForAssetsSprite::create<vess::t4::ui::icons::T4QuestIcon>(
        quests.getUserMacroQuestVOByMacroQuestTypeKey("M0"));
    // Leaves out the calls made by the start, so the count covers the taps alone.
    forgetCalls();
    for (int tap = 0; tap < 3; ++tap) {
        icon->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
    }
    flush();
    const auto list = commands();
    // Three taps come before anything is answered, so the icon must block itself on the first one
    // and not on the server's reply.
    EXPECT_EQ(std::count(list.begin(), list.end(), "quest.redeemMultipleMacroQuests"), 1);
    EXPECT_TRUE(icon->tapsIgnored());
    icon->dispose();
}

} // namespace
} // namespace questtest
