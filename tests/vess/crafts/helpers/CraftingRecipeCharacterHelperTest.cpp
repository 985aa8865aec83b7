/*
 * Checks how a chain of character recipes is judged from the player's buildings, where the level
 * at the end of a structure key such as hero_0 or hero_1 decides the recipe's status. The
 * parameterised suite turns each row into a structure list, then compares the five statuses and
 * the next recipe with the row's answers. The two single tests cover an island whose entity map is
 * missing or empty, and the record lookups for a recipe with and without a building. Each test
 * runs putCraftWorld, startWith and putCharacterChain in that order before it asks the helper.
 */
#include "vess/crafts/helpers/CraftingRecipeCharacterHelper.h"

#include <gtest/gtest.h>

#include "vess/crafts/CraftFixture.h"
#include "vess/crafts/managers/CraftRecordQueries.h"

namespace crafttest {
namespace {

using backend::VO::textOf;
using vess::crafts::helpers::CraftingRecipeCharacterHelper;

// The player's character buildings on qel (none: the island has no entity map) and what the
// chain answers: each recipe's status (0 locked, 1 unlocked, 2 redeemed) and the next recipe.
struct Chain {
    // Becomes the last part of the test's name, so it must be unique among the rows and hold only
    // characters gtest accepts there.
    const char* name;
    std::vector<const char*> buildings;
    // One digit per recipe: "22100" means hero and sage are redeemed, bard is open, and ghost and
    // poet are locked.
    const char* statuses; // hero sage bard ghost poet
    // Empty when no recipe is waiting to be crafted.
    const char* next;
};

// Adds only the parameter interface, because CraftFixture already is a gtest fixture and
// TestWithParam would bring in a second Test base.
class CharacterChain : public CraftFixture, public ::testing::WithParamInterface<Chain> {
protected:
    [[nodiscard]] std::string statuses() {
        std::string out;
        // This order gives each digit its meaning, so a change here must be made in the expected
        // strings of all the rows too.
        for (const char* key : {"r_hero", "r_sage", "r_bard", "r_ghost", "r_poet"}) {
            auto r = std::dynamic_pointer_cast<backend::VO::CraftingRecipeCharacterVO>(
                crafts.getCraftRecipeVOByKey(key));
            out += std::to_string(CraftingRecipeCharacterHelper::getCharacterStatus(*r));
        }
        return out;
    }
};

TEST_P(CharacterChain, StatusAndNextRecipe) {
    const auto& c = GetParam();
    putCraftWorld();
    // The mill takes id 1 and is there in every row; the characters are numbered from 2 so that no
    // two structures share an id.
    std::vector<Value> structures = {islandtest::structure(1, "mill_1")};
    std::uint32_t id = 2;
    for (const char* b : c.buildings) {
        structures.push_back(islandtest::structure(id++, b));
    }
    startWith(structures);
    putCharacterChain();
    EXPECT_EQ(c.statuses, statuses());
    EXPECT_EQ(c.next, CraftingRecipeCharacterHelper::getNextUnlockedCharacterRecipeKey("qel"));
}

INSTANTIATE_TEST_SUITE_P(
    Crafted, CharacterChain,
    ::testing::Values(
        Chain{"NoneCrafted", {"hero_0", "sage_0", "bard_0", "ghost_0", "poet_0"}, "10000", "r_hero"},
        Chain{"FirstTwoCrafted", {"hero_1", "sage_1", "bard_0", "ghost_0", "poet_0"}, "22100", "r_bard"},
        // Up to order 3 crafted: the revisit character of order 4 is open, the recipe of order 5 stays
        // locked.
        Chain{"AGapInTheOrders", {"hero_1", "sage_1", "bard_1", "ghost_0", "poet_0"}, "22210", "r_poet"},
        // A crafted revisit character is redeemed but unlocks nothing; it is never the next one.
        Chain{"OnlyTheRevisitCrafted", {"hero_0", "sage_0", "ghost_1"}, "10020", "r_hero"},
        Chain{"AllCrafted", {"hero_1", "sage_1", "bard_1", "ghost_1", "poet_1"}, "22222", ""},
        // A building at a level of neither kind is neither crafted nor waiting.
        Chain{"ALevelOfNeitherKind", {"hero_1", "bard_2"}, "21000", ""}),
    [](const ::testing::TestParamInfo<Chain>& info) { return std::string(info.param.name); });

class CharacterRecipes : public CraftFixture {};

TEST_F(CharacterRecipes, AKingdomWithoutAnEntityMapIsLockedAndAnEmptyMapUnlocksTheFirst) {
    putCraftWorld();
    startWith({islandtest::structure(1, "mill_1")});
    putCharacterChain();
    auto far = std::dynamic_pointer_cast<backend::VO::CraftingRecipeCharacterVO>(
        crafts.getCraftRecipeVOByKey("r_far"));
    ASSERT_NE(nullptr, far);
    // The const access can't create the map, so the null result proves that the locked status
    // below comes from a missing map.
    ASSERT_EQ(nullptr, std::as_const(buildings).getStructureEntitiesOnIsland("nowhere"));
    EXPECT_EQ(0u, CraftingRecipeCharacterHelper::getCharacterStatus(*far));
    EXPECT_EQ("", CraftingRecipeCharacterHelper::getNextUnlockedCharacterRecipeKey("nowhere"));
    // Passing true makes the empty map. The same recipe record then answers 1, so its status
    // follows the buildings at the time of the call.
    ASSERT_NE(nullptr, buildings.getStructureEntitiesOnIsland("nowhere", true));
    EXPECT_EQ(1u, CraftingRecipeCharacterHelper::getCharacterStatus(*far));
}

TEST_F(CharacterRecipes, ACharacterRecipeAnswersItsBuildingsLevelTitleAndImage) {
    using vess::crafts::managers::CraftRecordQueries;
    putCraftWorld();
    startWith({islandtest::structure(1, "mill_1"), islandtest::structure(2, "hero_1")});
    putCharacterChain();
    auto hero = std::dynamic_pointer_cast<backend::VO::CraftingRecipeCharacterVO>(
        crafts.getCraftRecipeVOByKey("r_hero"));
    auto ghost = std::dynamic_pointer_cast<backend::VO::CraftingRecipeCharacterVO>(
        crafts.getCraftRecipeVOByKey("r_ghost"));
    ASSERT_TRUE(hero && ghost);
    // Hero was started at hero_1, so this lookup follows the building, while getStructureTypeVO
    // below stays with the recipe's own hero_0.
    EXPECT_EQ("hero_1", textOf(CraftingRecipeCharacterHelper::getCharacterStructureTypeVO(*hero)->key))
        << "the player's building";
    EXPECT_EQ("ghost_0", textOf(CraftingRecipeCharacterHelper::getCharacterStructureTypeVO(*ghost)->key))
        << "no building: the recipe's own type";
    EXPECT_EQ("hero_0", textOf(CraftRecordQueries::getStructureTypeVO(*hero)->key));
    EXPECT_TRUE(CraftRecordQueries::isCollected(*hero));
    EXPECT_FALSE(CraftRecordQueries::isCollected(*ghost));
    EXPECT_TRUE(CraftRecordQueries::isRevisitCharacter(*ghost));
    EXPECT_FALSE(CraftRecordQueries::isRevisitCharacter(*hero));
    EXPECT_EQ("The hero", CraftRecordQueries::text_title(*hero));
    EXPECT_EQ(CraftRecordQueries::getStructureTypeVO(*hero)->imagePath(),
              CraftRecordQueries::imageURL(*hero));

    // No structure type is found for nobody_0: the lookup gives null, and the queries built on it
    // must answer false or an empty text.
    auto nobody = character("r_nobody", "nobody_0", 1);
    EXPECT_EQ(nullptr, CraftingRecipeCharacterHelper::getCharacterStructureTypeVO(*nobody));
    EXPECT_FALSE(CraftRecordQueries::isRevisitCharacter(*nobody));
    EXPECT_EQ("", CraftRecordQueries::text_title(*nobody));
}

} // namespace
} // namespace crafttest
