/*
 * Checks the answers about levels, quests, scenes and recipes that need static tables or the
 * player's buildings besides the record itself. Each test puts its tables in place first, starts
 * the data or the managers on them, and then asks. Records with no match in the tables are asked
 * too, since the queries must fall back to a default and not fail.
 */
#include "vess/managers/records/StructureRecordQueries.h"

#include <gtest/gtest.h>

#include "backend/VO/LocationVO.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/structures/IslandFixture.h"

namespace islandtest {
namespace {

using vess::managers::records::StructureRecordQueries;

class StructureRecords : public IslandFixture {};

TEST_F(StructureRecords, LevelsAnswerThroughTheStructureData) {
    putWorld();
    // Kept in a variable because the end of the test checks that this very record comes back for a
    // ghost level.
    auto revisit = base("ghost", "qel", "character_revisit");
    putTable("StructureBaseTypeVO", std::vector<std::shared_ptr<backend::VO::StructureBaseTypeVO>>{
                                        base("mill", "qel"), base("hero", "qel", "character"), revisit});
    staticData.initialize();
    struct Case {
        std::shared_ptr<backend::VO::StructureTypeVO> level;
        std::uint32_t maxLevels;
        bool full;
        // The picture of the next level, held at the highest one: mill 2 of 4 shows mill_3, while
        // mill 4 of 4 stays at mill_4. The $CATALOG$ and $UISCALE$ marks are still in the returned
        // path.
        const char* upgradeImage;
        bool revisitCharacter;
    } cases[] = {
        {level("mill", 2), 4, false, "$CATALOG$/img/structures/$UISCALE$/mill_3.jxr", false},
        {level("mill", 4), 4, true, "$CATALOG$/img/structures/$UISCALE$/mill_4.jxr", false},
        {level("hero", 1, 1), 1, true, "$CATALOG$/img/structures/$UISCALE$/hero_1.jxr", false},
        {level("ghost", 0, 1), 1, false, "$CATALOG$/img/structures/$UISCALE$/ghost_1.jxr", true},
        // No base type: four levels, no revisit character.
        {level("nobody", 1), 4, false, "$CATALOG$/img/structures/$UISCALE$/nobody_2.jxr", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(backend::VO::textOf(c.level->key));
        EXPECT_EQ(c.maxLevels, StructureRecordQueries::maxLevels(*c.level));
        EXPECT_EQ(c.full, StructureRecordQueries::isFullyUpgraded(*c.level));
        EXPECT_EQ(c.upgradeImage, StructureRecordQueries::upgradeImagePath(*c.level));
        EXPECT_EQ(c.revisitCharacter, StructureRecordQueries::isRevisitCharacter(*c.level));
    }
    EXPECT_EQ(revisit, StructureRecordQueries::getBaseVO(*level("ghost", 0, 1)));
    EXPECT_EQ(nullptr, StructureRecordQueries::getBaseVO(*level("nobody", 1)));
}

TEST_F(StructureRecords, CharacterQuestsEnergyAndKingdomRecipeOrder) {
    putWorld();
    // The player has a mill at level 3 and a barn at level 0, which the energy cases below depend
    // on.
    startWith({structure(1, "mill_3"), structure(2, "barn_0")});
    // The base type of the building named by the quest decides: hero is a character and mill is
    // not. An unknown building or an empty quest gives false.
    EXPECT_TRUE(StructureRecordQueries::isCharacterQuest(*unlockQuest("q", "hero_1")));
    EXPECT_FALSE(StructureRecordQueries::isCharacterQuest(*unlockQuest("q", "mill_1")));
    EXPECT_FALSE(StructureRecordQueries::isCharacterQuest(*unlockQuest("q", "unknown_1")));
    EXPECT_FALSE(StructureRecordQueries::isCharacterQuest(backend::VO::VessMacroQuestTypeVO{}));

    auto location = [](const char* name, const char* building) {
        auto l = std::make_shared<backend::VO::LocationVO>();
        l->name = name;
        l->base_structure_key = building;
        return l;
    };
    putTable("LocationVO", std::vector<std::shared_ptr<backend::VO::LocationVO>>{
                               location("mill_room", "mill"), location("barn_room", "barn"),
                               location("tower_room", "tower")});
    vess::managers::hog::HogStaticDataManager::instance().initialize();
    struct Case {
        const char* location;
        double energy;
    } cases[] = {
        {"mill_room", 8},   // level 3: two off
        {"barn_room", 11},  // level 0: one more
        {"tower_room", 10}, // only a placeholder: no building of the player
        {"nowhere", 10},    // no location
    };
    // The last energy entry is the base, so 10 counts and the 4 before it does not. The level of
    // the location's building then shifts it: 10 - 2 = 8 for the mill, 10 + 1 = 11 for the barn.
    // With no building or no location it stays 10.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.location);
        backend::VO::SceneVO scene;
        scene.location = c.location;
        scene.requirements = "energy*4,amber*1,energy*10";
        EXPECT_EQ(c.energy, StructureRecordQueries::getEnergyRequirements(scene));
    }

    // The stored 9 is used only when the island key is unknown; for "qel" the answer is 2.
    backend::VO::CraftingRecipeIslandVO recipe;
    recipe.order = 9;
    recipe.island_type_key = "qel";
    EXPECT_EQ(2, StructureRecordQueries::order(recipe)) << "the kingdom's sort, whatever is stored";
    recipe.island_type_key = "unknown";
    EXPECT_EQ(9, StructureRecordQueries::order(recipe));
}

} // namespace
} // namespace islandtest
