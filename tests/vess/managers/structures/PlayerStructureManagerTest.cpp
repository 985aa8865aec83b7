/*
 * Drives PlayerStructureManager through the island fixture, with a fake world standing in for the
 * engine that creates the entities. A test first puts the static tables, then calls startWith with
 * the player's records, and only then looks at islands, entities or calls. Upgrades go out as
 * queued calls: startStructureUpgrade accepts or refuses, flush precedes any look at sent(), and
 * answer feeds a reply back by hand. Checks read both sides, the manager's held records and the
 * traces left on the fake entities, quests, crafts and actions.
 */
#include "vess/managers/structures/PlayerStructureManager.h"

#include <gtest/gtest.h>

#include "vess/managers/structures/IslandFixture.h"

namespace islandtest {
namespace {

using backend::VO::textOf;

class PlayerStructures : public IslandFixture {};

// An island with at least one owned building shows just the owned ones; an island with none shows
// each of its buildings at level 0.
TEST_F(PlayerStructures, PlaceholdersStandOnlyWhereThePlayerOwnsNothing) {
    putWorld();
    // Entities wait for the test to report them, so that the count towards readiness can be
    // followed step by step.
    world->entitiesReadyAtOnce = false;
    // Two records of one level: the second is a duplicate and gets no entity.
    startWith({structure(1, "mill_2"), structure(2, "mill_2"), structure(3, "davave_house_1")});
    EXPECT_EQ((Keys{"mill=mill_2"}), onIsland("qel")) << "owned buildings only: no barn placeholder";
    EXPECT_EQ((Keys{"gate=gate_0", "tower=tower_0"}), onIsland("coldmere"));
    EXPECT_EQ(1U, world->at("mill_2").size());
    EXPECT_TRUE(buildings.getStructureById(2)) << "the duplicate record is held, without an entity";
    EXPECT_EQ(nullptr, buildings.getStructureEntityById(2));
    // Placeholders are on their island only.
    EXPECT_EQ(nullptr, buildings.getStructureByBaseId("tower"));
    EXPECT_EQ(nullptr, buildings.getStructureEntityByKey("tower_0"));
    EXPECT_TRUE(buildings.getAllStructureVOsGivenBaseKey("tower").empty());
    // Lookup by base key goes over the held records, so the duplicate counts here although it has
    // no entity.
    EXPECT_EQ(2U, buildings.getAllStructureVOsGivenBaseKey("mill").size());

    // Ready once every created entity has reported once; a second report counts nothing.
    int readyRuns = 0;
    // Registered before any report: the callback has to be kept and run later.
    buildings.loadWhenReady([&] { ++readyRuns; });
    EXPECT_EQ(0, readyRuns);
    const auto& entities = world->entities;
    // mill_2, davave_house_1, gate_0 and tower_0: placeholders count towards readiness, the
    // duplicate mill record does not.
    ASSERT_EQ(4U, entities.size());
    // Three of the four entities report twice. That makes six calls, so a plain counter would pass
    // four and run the callback too early.
    for (std::size_t i = 0; i + 1 < entities.size(); ++i) {
        entities[i]->ready();
        entities[i]->ready();
    }
    EXPECT_EQ(0, readyRuns) << "a repeated report must not stand in for the missing one";
    entities.back()->ready();
    EXPECT_EQ(1, readyRuns);
    EXPECT_FALSE(entities.back()->listener) << "the listener goes after the first report";
    // Once ready, a new callback runs within the call itself, which takes the count from 1 to 2.
    buildings.loadWhenReady([&] { ++readyRuns; });
    EXPECT_EQ(2, readyRuns);
    EXPECT_THROW((void)buildings.getStructureEntitiesOnIsland(""), std::invalid_argument);
}

TEST_F(PlayerStructures, ResetDestroysEveryEntityAndLateReportsCountNothing) {
    putWorld();
    // The listeners must still be in place when reset comes; an entity that has reported has
    // already lost its own, and the check below would prove nothing.
    world->entitiesReadyAtOnce = false;
    startWith({structure(1, "mill_1")});
    // A copy of the list, so that the loop has the entities made before the reset whatever happens
    // to the world's own list.
    auto entities = world->entities;
    buildings.reset();
    for (const auto& e : entities) {
        EXPECT_TRUE(e->destroyed);
        EXPECT_FALSE(e->listener);
    }
    EXPECT_EQ(nullptr, buildings.getStructureById(1));
    EXPECT_FALSE(buildings.isReady());
}

TEST_F(PlayerStructures, UpgradeCallsCarryTheirArguments) {
    putWorld();
    // mill_0 costs amber*1; mill_2 costs nothing; mill_4 is the top.
    startWith(
        {structure(1, "mill_0"), structure(2, "mill_2"), structure(3, "mill_4"), structure(4, "mill_1")},
        Value::array(), held("amber", 1));
    // One craft under way, which the meta record of a gold upgrade has to list.
    auto crafting = std::make_shared<backend::VO::IntermediateCraftVO>();
    crafts->crafting = {crafting};
    struct Case {
        std::uint32_t id;
        std::int32_t gold;
        bool sent;
        const char* command;
        std::size_t args;
    } cases[] = {
        {1, 0, true, "structure.upgrade", 2},
        {1, 5, true, "structure.upgradeWithRealCash", 4},
        {2, 5, true, "structure.upgradeWithRealCash", 3}, // no requirements: no meta record
        {3, 0, false, "", 0},                             // at the top
        {99, 0, false, "", 0},                            // no such record
        {4, 0, false, "", 0},                             // amber*2 asked, one held
    };
    // Gold 0 selects structure.upgrade with two arguments. Any gold selects
    // structure.upgradeWithRealCash, with a third argument, and a fourth, the meta record, when
    // the level has requirements.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        forgetCalls();
        EXPECT_EQ(c.sent, buildings.startStructureUpgrade(c.id, c.gold));
        // Flushed for refused upgrades too, so that an empty sent() means nothing was queued
        // rather than nothing sent yet.
        flush();
        if (!c.sent) {
            EXPECT_TRUE(sent().empty());
            continue;
        }
        ASSERT_EQ(1U, sent().size());
        const auto call = sent().front();
        EXPECT_EQ(c.command, call.command);
        ASSERT_EQ(c.args, call.args.size());
        EXPECT_EQ(7, call.args.at(0).asNumber());
        EXPECT_EQ(c.id, call.args.at(1).asNumber());
        if (c.args == 4) {
            EXPECT_EQ(1U, call.args.at(3).get("intermediateCraftVOList").size());
        }
    }
    // The meta record depends on the level's requirements and not on the crafts: mill_0 asks for
    // amber*1, so the fourth argument stays when no craft is left.
    forgetCalls();
    crafts->crafting.clear();
    EXPECT_TRUE(buildings.startStructureUpgrade(1, 5)) << "gold: meta record with an empty list";
    flush();
    ASSERT_EQ(1U, sent().size());
    EXPECT_EQ(0U, sent().front().args.at(3).get("intermediateCraftVOList").size());
}

TEST_F(PlayerStructures, AnUpgradeReplyFliesTheOldLevelsRewardsThenRaisesTheLevel) {
    putWorld();
    startWith({structure(1, "mill_1")}, Value::array(), held("amber", 5));
    // The point the doobers below start from.
    world->at("mill_1").front()->centre = std::pair<double, double>{100, 50};
    int callbacks = 0;
    ASSERT_TRUE(buildings.startStructureUpgrade(1, 0, [&] { ++callbacks; }));
    flush();
    const auto call = sent().front();
    // A reply without the upgraded record changes nothing.
    answer(call, Value::object());
    EXPECT_EQ(0, callbacks);
    EXPECT_TRUE(quests->doobers.empty());
    EXPECT_EQ("mill_1", textOf(buildings.getStructureById(1)->structure_type_key));
    EXPECT_TRUE(sawTrace("On upgrade structures, Server returned Null"));

    // Accepted again: the reply without a record must not leave the building stuck in an upgrade.
    ASSERT_TRUE(buildings.startStructureUpgrade(1, 0, [&] { ++callbacks; }));
    flush();
    Value payload = Value::object();
    Value upgraded = structure(1, "mill_2");
    upgraded.set("status", Value(3.0));
    payload.set("upgradedStructureVO", upgraded);
    payload.set("completedCraftSlotVOList", Value::array());
    // The answered first call was not forgotten, so the new one is taken from the back of the
    // list.
    answer(sent().back(), payload);
    EXPECT_EQ((Keys{"xp*25 from 100,50 to 10,20", "silver*10 from 100,50 to 30,40"}), quests->doobers)
        << "the rewards of the level left behind, the general reward last";
    EXPECT_EQ("mill_2", textOf(buildings.getStructureById(1)->structure_type_key));
    EXPECT_EQ(3, buildings.getStructureById(1)->status);
    EXPECT_EQ(1, world->at("mill_2").front()->changes) << "the entity re-reads its held record";
    // The slot list in the reply is empty, yet the crafts are told of the completion once.
    EXPECT_EQ(1, crafts->completions);
    EXPECT_EQ(1, callbacks);
    EXPECT_EQ((Keys{"mill upgrade level_2"}), actions->actions);
}

TEST_F(PlayerStructures, TheDooberCallbackRunsOnceAtTheNextLanding) {
    putWorld();
    startWith({structure(1, "mill_1")});
    int first = 0, second = 0;
    // There is one place for the callback, shared by all doobers: the second call overwrites the
    // first even though nothing has landed in between.
    buildings.showDoobers("xp", 5, {0, 0}, [&] { ++first; });
    buildings.showDoobers("xp", 5, {0, 0}, [&] { ++second; });
    r51core::managers::GlobalEventManager::instance().dispatchEvent(platform::Event("QUEST_DOOBER_FINISHED"));
    // The second landing finds no callback left, so `second` stays at 1.
    r51core::managers::GlobalEventManager::instance().dispatchEvent(platform::Event("QUEST_DOOBER_FINISHED"));
    EXPECT_EQ(0, first) << "replaced by the second call";
    EXPECT_EQ(1, second);
    // A building that cannot be measured sends its doobers from (0, 0).
    EXPECT_EQ((std::pair<double, double>{0, 0}), buildings.calculateSrcPoint(buildings.getStructureById(1)));
    buildings.showDoobers("xp", 5, {0, 0}, [&] { ++first; });
    buildings.reset();
    r51core::managers::GlobalEventManager::instance().dispatchEvent(platform::Event("QUEST_DOOBER_FINISHED"));
    EXPECT_EQ(0, first) << "reset drops the doober callback";
}

// The kingdom's next unlock quest comes from the quest manager: "q1" after the story quest "q0",
// asking for the mill's next level while the mill is locked.
TEST_F(PlayerStructures, LocksGoOnTheBuildingTheKingdomsQuestAsksFor) {
    putWorld();
    putQuests({questTask("t0", "play_scene", "s0"), questTask("t1", "upgrade_location", "mill_1"),
               questTask("t2", "unlock_scene", "vault"), questTask("t3", "upgrade_location", "nowhere_1")},
              {macroQuest("q0", "qel", "t0"), macroQuest("q1", "qel", "t1", "q0"),
               macroQuest("q2", "qel", "t2,t3", "q1")});
    // The player is on "q0", so the next unlock quest is "q1", whose task t1 asks for mill_1: the
    // level after the mill_0 held here.
    questInfo = Value::array({userQuest("t0", "q0")});
    startWith({structure(1, "mill_0"), structure(2, "barn_0")});
    const auto mill = world->at("mill_0").front();
    mill->state = "locked";
    buildings.updateLocksForKingdom("qel");
    EXPECT_EQ(1, mill->locks);
    EXPECT_EQ(0, mill->hints);
    // "q1" the active story quest: its lock also hints.
    Value progress = Value::object();
    // The player now holds t1 of "q1" as well, which makes it the active story quest.
    progress.set("updatedUserQuestVOList",
                 Value::array({userQuest("t0", "q0", 1, 3), userQuest("t1", "q1")}));
    Value batch = Value::object();
    batch.set("userQuestProgressVO", progress);
    pushBatchData(batch);
    buildings.updateLocksForKingdom("qel");
    EXPECT_EQ(2, mill->locks);
    EXPECT_EQ(1, mill->hints) << "the hint only when it is also the active story quest";
    // The next unlock is a scene's whose upgrade no building waits for: nothing, traced.
    progress.set("updatedUserQuestVOList",
                 Value::array({userQuest("t1", "q1", 1, 3), userQuest("t2", "q2"), userQuest("t3", "q2")}));
    // The batch is not given the progress again: it has to share that object, or this push would
    // repeat the last one and lock the mill a third time.
    pushBatchData(batch);
    buildings.updateLocksForKingdom("qel");
    EXPECT_EQ(2, mill->locks);
    EXPECT_TRUE(sawTrace("no building upgrades to \"nowhere_1\""));
    // No quest here belongs to "davave", so the mill's count must not move.
    buildings.updateLocksForKingdom("davave");
    vess::quests::managers::QuestManager::instance().reset();
    buildings.updateLocksForKingdom("qel");
    EXPECT_EQ(2, mill->locks) << "nothing while the quests are not ready";
}

// Three separate rules: being unlocked needs a level above 0, being upgradable needs a further
// level, and being exempt from rendering depends on the island for a character but not for a
// building.
TEST_F(PlayerStructures, LevelAndKindRules) {
    putWorld();
    startWith({structure(1, "mill_0"), structure(2, "barn_1"), structure(3, "hero_1")});
    EXPECT_FALSE(buildings.isUnlockedByStructureBaseKey("mill")) << "owned at level 0";
    EXPECT_TRUE(buildings.isUnlockedByStructureBaseKey("barn"));
    EXPECT_FALSE(buildings.isUnlockedByStructureBaseKey("tower")) << "not owned";
    EXPECT_TRUE(buildings.isStructureUpgradable(1));
    EXPECT_FALSE(buildings.isStructureUpgradable(3)) << "a character has one level";
    EXPECT_TRUE(buildings.exemptFromStructureRendering(nullptr));
    EXPECT_TRUE(buildings.exemptFromStructureRendering(buildings.getStructureEntityById(3)))
        << "a character on an island not completed";
    // Completing the island is what lifts the character's exemption; its own record is unchanged.
    islands.addIslandToCompletedList("qel");
    EXPECT_FALSE(buildings.exemptFromStructureRendering(buildings.getStructureEntityById(3)));
    EXPECT_FALSE(buildings.exemptFromStructureRendering(buildings.getStructureEntityById(2)));
    // The next building to unlock: kind "normal", lowest order first, locked.
    world->at("mill_0").front()->state = "locked";
    // The barn is at level 1 and counts as unlocked by its base key, yet it is picked next: this
    // search goes by the entity's state, not by the level.
    world->at("barn_1").front()->state = "locked";
    EXPECT_EQ(buildings.getStructureEntityById(2), buildings.getNextStructureToUnlockForKingdom("qel"));
    // With the barn no longer in state "locked", the mill is next despite its higher order.
    world->at("barn_1").front()->state = "work";
    EXPECT_EQ(buildings.getStructureEntityById(1), buildings.getNextStructureToUnlockForKingdom("qel"));
}

} // namespace
} // namespace islandtest
