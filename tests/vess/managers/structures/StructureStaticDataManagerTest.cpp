/*
 * Checks the lookups the structure manager builds from three kinds of static records: rules, base
 * types and levels. The fixture loads the records, and the cases then ask by level key such as
 * mill_1, by base key such as mill, or by island key such as qel. A level reaches its island
 * through its base type, so one whose base type is absent can be found by its own key but is in no
 * list. The path checks use static methods and load nothing. Reset drops the tables, and
 * initialize must run again before the lookups answer.
 */
#include "vess/managers/structures/StructureStaticDataManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vess/managers/structures/StructureFixture.h"

namespace vess::testing {
namespace {

using backend::VO::textOf;
using Keys = std::vector<std::string>;

class StructureStaticData : public StructureFixture {
protected:
    // Two islands: a mill of five levels and a character of two rows, a tower on the other island,
    // and a level whose base type is missing.
    void loadWorld() {
        // The general reward silver*10 comes from a rule record, apart from the level records, so
        // a level that names no reward of its own can still pay one.
        load({{"RuleVO", {rule("game", "upgrade_reward", Value("silver*10"))}},
              {"StructureBaseTypeVO",
               {baseType("mill", "qel", "normal", 2), baseType("hero", "qel", "character", 3),
                baseType("shop", "qel", "crafter", 1), baseType("tower", "coldmere")}},
              {"StructureTypeVO",
               concat({{level("mill", 0, 4, "amber*1"), level("mill", 1, 4, "amber*2", "xp*25"),
                        level("mill", 2), level("mill", 3), level("mill", 4)},
                       {level("hero", 0, 1), level("hero", 1, 1, "", "xp*5")},
                       {level("ghost", 1)},
                       levels("tower")})}});
    }
};

// A level key splits into a name and a number, and the answers follow from both. hero_1 cannot be
// upgraded because its kind stops at 1, while ghost_1 still can, since a name without a base type
// falls back to 4. The location unlock holds for the three rows at level 1 and for none of the
// others.
TEST_F(StructureStaticData, LevelRulesByBuildingKind) {
    loadWorld();
    ASSERT_TRUE(structures.isReady());
    struct Case {
        const char* key;
        std::uint32_t maxLevels;
        bool canUpgrade;
        bool unlocksLocation;
        const char* name;
        std::int32_t level;
    } cases[] = {
        {"mill_0", 4, true, false, "mill", 0},  {"mill_1", 4, true, true, "mill", 1},
        {"mill_4", 4, false, false, "mill", 4}, {"hero_1", 1, false, true, "hero", 1},
        {"ghost_1", 4, true, true, "ghost", 1}, {"nothing", 4, false, false, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // The unknown key is reduced to an empty name and still gets 4, so this count does not
        // prove that a structure exists.
        EXPECT_EQ(c.maxLevels,
                  structures.getMaxUpgradeLevelsByType(structures.getStructureNameFromUpgrade(c.key)));
        EXPECT_EQ(c.canUpgrade, structures.canUpgradeStructure(c.key));
        EXPECT_EQ(c.unlocksLocation, structures.doesUpgradeUnlockLocation(c.key));
        EXPECT_EQ(c.name, structures.getStructureNameFromUpgrade(c.key));
        EXPECT_EQ(c.level, structures.getLevelFromUpgrade(c.key));
    }
    EXPECT_TRUE(structures.isCharacterStructure("hero"));
    EXPECT_FALSE(structures.isCharacterStructure("ghost"));
    // The top level needs the base type. ghost has a stored level but no base type, so the answer
    // is null and a caller must check it before use.
    EXPECT_EQ("mill_4", textOf(structures.getFullyUpgradedStructureTypeByBaseKey("mill")->key));
    EXPECT_EQ(nullptr, structures.getFullyUpgradedStructureTypeByBaseKey("ghost"));
}

// keysOf closes each entry with a semicolon, so an empty string means an empty list. For mill_1
// the level's own xp*25 comes first and the general silver*10 follows; mill_2 has no reward of its
// own and shows the general one alone.
TEST_F(StructureStaticData, GeneralRewardFollowsOrdinaryLevelsAboveZeroOnly) {
    loadWorld();
    struct Case {
        const char* key;
        const char* requirements;
        const char* rewards;
    } cases[] = {
        {"mill_0", "amber*1;", ""},
        {"mill_1", "amber*2;", "xp*25;silver*10;"},
        {"mill_2", "", "silver*10;"},
        // The rule looks at the key, not the kind: a character whose key lacks the word gets it.
        {"hero_1", "", "xp*5;silver*10;"},
        {"ghost_1", "", ""}, // its base type is missing: out of every list
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.requirements, keysOf(structures.requirementsOf(c.key)));
        EXPECT_EQ(c.rewards, keysOf(structures.rewardsOf(c.key)));
    }
}

// The base type here is normal, yet the general reward is left out, because the key contains the
// word character. Together with hero_1 above, a character kind that does get it, this pins the
// decision to the key.
TEST_F(StructureStaticData, KeyWithCharacterGetsNoGeneralReward) {
    load({{"RuleVO", {rule("game", "upgrade_reward", Value("silver*10"))}},
          {"StructureBaseTypeVO", {baseType("character_anna", "qel", "normal")}},
          {"StructureTypeVO", {level("character_anna", 1, 1, "", "xp*5")}}});
    EXPECT_EQ("xp*5;", keysOf(structures.rewardsOf("character_anna_1")));
}

TEST_F(StructureStaticData, IslandTablesAndALevelWithoutBase) {
    loadWorld();
    EXPECT_EQ((Keys{"mill", "hero", "shop"}), structures.getStructureBaseKeyListByIslandKey("qel"));
    EXPECT_TRUE(structures.getStructureBaseKeyListByIslandKey("nowhere").empty());
    // Unlike the base key list, which is empty for an unknown island, this table comes as a
    // pointer and can be null, as it is after a reset.
    const auto* qel = structures.getStructureTypeListByIslandKey("qel");
    ASSERT_NE(nullptr, qel);
    // The shop has no levels: its base key is listed, but the island table holds built kinds only.
    EXPECT_EQ(2U, qel->size());
    for (const auto& [key, base] : *qel) {
        EXPECT_EQ(key, textOf(base->key));
    }
    // With no type given the filter behaves as for normal: mill passes, while hero, a character,
    // is left out.
    const auto normal = structures.getStructureTypeListByIslandKeyAndType("qel");
    ASSERT_EQ(1U, normal.size());
    EXPECT_EQ("mill", textOf(normal[0]->key));
    EXPECT_EQ(1U, structures.getStructureTypeListByIslandKeyAndType("qel", "character").size());
    EXPECT_TRUE(structures.getStructureTypeListByIslandKeyAndType("qel", "crafter").empty());
    // Stored by key, listed nowhere.
    EXPECT_TRUE(structures.getStructureTypeByKey("ghost_1"));
    // Both lookups depend on the base type record, so they give null although ghost_1 itself is
    // stored.
    EXPECT_EQ(nullptr, structures.getStructureTypeListByBaseKey("ghost"));
    EXPECT_EQ(nullptr, structures.getStructureBaseTypeByStructureTypeKey("ghost_1"));
    EXPECT_EQ("mill", textOf(structures.getStructureBaseTypeByStructureTypeKey("mill_3")->key));
    ASSERT_NE(nullptr, structures.getStructureTypeListByBaseKey("hero"));
    EXPECT_EQ(2U, structures.getStructureTypeListByBaseKey("hero")->size());
}

// The tokens between dollar signs come back unreplaced. The folder repeats the base key and adds
// the level, so mill and 2 give mill/mill_2, with _lights appended when the third argument is
// true.
TEST_F(StructureStaticData, AssetAndImagePaths) {
    using M = managers::structures::StructureStaticDataManager;
    EXPECT_EQ("$CATALOG$/assets/structures/mill/mill_2/$OS$/$SCALE$/", M::getAssetURLForStructure("mill", 2));
    EXPECT_EQ("$CATALOG$/assets/structures/mill/mill_2_lights/$OS$/$SCALE$/",
              M::getAssetURLForStructure("mill", 2, true));
    EXPECT_EQ("$CATALOG$/assets/structures/mill/mill_0/$OS$/$SCALE$/", M::getAssetURLForStructure("mill", 0));
    EXPECT_EQ("$CATALOG$/img/structures/$UISCALE$/mill_2.jxr", M::getImageURLByStructureTypeKey("mill_2"));
    // Keys from outside never leave their folder: the refused path fails as a missing asset.
    EXPECT_EQ("", M::getAssetURLForStructure("../etc", 1));
    EXPECT_EQ("", M::getImageURLByStructureTypeKey("a/../../b"));
}

TEST_F(StructureStaticData, ResetDropsTablesUntilInitializedAgain) {
    loadWorld();
    structures.reset();
    EXPECT_FALSE(structures.isReady());
    EXPECT_EQ(nullptr, structures.getStructureTypeByKey("mill_1"));
    EXPECT_EQ(nullptr, structures.getStructureTypeListByIslandKey("qel"));
    EXPECT_EQ(nullptr, structures.getStructureTypeListByBaseKey("mill"));
    // No records are loaded again here: the tables are rebuilt from those already loaded. The
    // three keys are mill, hero and shop; tables that were appended to instead of replaced would
    // give six.
    structures.initialize();
    EXPECT_TRUE(structures.isReady());
    EXPECT_TRUE(structures.getStructureTypeByKey("mill_1"));
    EXPECT_EQ(3U, structures.getStructureBaseKeyListByIslandKey("qel").size()) << "no duplicates";
}

} // namespace
} // namespace vess::testing
