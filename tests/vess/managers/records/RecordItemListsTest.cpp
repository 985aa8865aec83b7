/*
 * Checks how the item notation stored on a record, such as "amber*2,quill*1", is turned into a
 * list of item amounts, and when a rule adds its own reward to that list. Each list is flattened
 * to one string, so a single comparison covers items, amounts and order. The scene and kingdom
 * checks read only the record, while the reward checks load the rules first, because their
 * expected lists end with items that stand in no column of the record.
 */
#include "vess/managers/records/RecordItemLists.h"

#include <string>

#include <gtest/gtest.h>

#include "backend/VO/CraftingRecipeCharacterVO.h"
#include "backend/VO/CraftingRecipeQuestVO.h"
#include "vess/managers/StaticDataFixture.h"

namespace vess::testing {
namespace {

using vess::managers::records::RecordItemLists;
using vess::util::common::ItemAmount;

// Every entry ends in ";", so an empty list gives an empty string. The cast drops a fraction, so
// these checks compare whole amounts only.
std::string keys(const ItemAmount::List& list) {
    std::string out;
    for (const auto& i : list) {
        out += i->itemKey + "*" + std::to_string(static_cast<int>(i->amount)) + ";";
    }
    return out;
}

class RecordLists : public StaticDataFixture {
protected:
    // The table is served before the start, and the rules are initialized only after the start has
    // settled. It returns void because the ASSERT macros need that.
    void loadRules() {
        serveMeta("r.binary");
        serve("r.binary", dataFile({{"RuleVO",
                                     {rule("game", "upgrade_reward", Value("xp*50")),
                                      rule("game", "character_complete_reward", Value("silver*20"))}}}));
        start();
        settle();
        managers::RuleManager::instance().initialize();
        ASSERT_TRUE(managers::RuleManager::instance().isReady());
    }
};

TEST_F(RecordLists, SceneAndKingdomListsComeFromTheirNotationColumns) {
    backend::VO::SceneVO scene;
    scene.requirements = "energy*5,ink*1,energy*7";
    // The two energy entries stay apart and in order; they are not merged into energy*12.
    EXPECT_EQ("energy*5;ink*1;energy*7;", keys(RecordItemLists::sceneRequirementList(scene)));
    // Compares the entries of two reads as pointers, so equal contents do not make them equal.
    EXPECT_NE(RecordItemLists::sceneRequirementList(scene).front(),
              RecordItemLists::sceneRequirementList(scene).front())
        << "a new list on every read";
    EXPECT_EQ(7, RecordItemLists::sceneRequirementEnergy(scene)) << "the last energy entry";
    // With no text at all the list is empty and the energy is 0, not an error.
    scene.requirements.reset();
    EXPECT_TRUE(RecordItemLists::sceneRequirementList(scene).empty());
    EXPECT_EQ(0, RecordItemLists::sceneRequirementEnergy(scene));

    backend::VO::IslandTypeVO island;
    island.unlock_requirements = "amber*3,real_cash*10";
    EXPECT_TRUE(RecordItemLists::islandRequiresItem(island, "real_cash"));
    EXPECT_FALSE(RecordItemLists::islandRequiresItem(island, "quill"));

    backend::VO::MacroQuestTypeVO quest;
    quest.reward_key = "xp*100,silver*40";
    EXPECT_EQ("xp*100;silver*40;", keys(RecordItemLists::macroQuestRewards(quest)));
}

TEST_F(RecordLists, RecipeAndLevelRewardsTakeTheRuleRewards) {
    loadRules();
    backend::VO::CraftingRecipeCharacterVO recipe;
    recipe.ingredients_list = "amber*2,quill*1";
    recipe.crafting_output = "form_gear*1";
    EXPECT_EQ("amber*2;quill*1;", keys(RecordItemLists::recipeRequirements(recipe)));
    // The flag decides whether character_complete_reward is added: with true, silver*20 follows
    // the recipe's own output.
    EXPECT_EQ("form_gear*1;silver*20;", keys(RecordItemLists::recipeRewards(recipe, true)));
    EXPECT_EQ("form_gear*1;", keys(RecordItemLists::recipeRewards(recipe, false)));

    struct Case {
        const char* key;
        unsigned level;
        const char* rewards;
    } cases[] = {
        {"mill_2", 2, "silver*5;xp*50;"},
        {"mill_0", 0, "silver*5;"},
        {"character_house_3", 3, "silver*5;"},
    };
    // The upgrade_reward rule adds xp*50 for mill_2, but nothing for a level 0 record, nor for
    // character_house_3 although its level is 3.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        backend::VO::StructureTypeVO level;
        level.key = c.key;
        level.level = c.level;
        level.upgrade_rewards = "silver*5";
        level.upgrade_requirements = "amber*1";
        EXPECT_EQ(c.rewards, keys(RecordItemLists::structureLevelRewards(level)));
        EXPECT_EQ("amber*1;", keys(RecordItemLists::structureLevelRequirements(level)));
    }
}

TEST_F(RecordLists, AnyInputOutputRecordAnswersByItsKind) {
    loadRules();
    backend::VO::CraftingRecipeCharacterVO character;
    character.ingredients_list = "amber*2";
    character.crafting_output = "form_gear*1";
    backend::VO::CraftingRecipeQuestVO quest;
    quest.ingredients_list = "quill*1";
    quest.crafting_output = "key*1";
    backend::VO::StructureTypeVO level;
    level.key = "mill_2";
    level.level = 2;
    level.upgrade_requirements = "amber*1";
    level.upgrade_rewards = "silver*5";
    backend::VO::OutputBaseVO bare;

    struct Case {
        // A reference to the base type, so the record keeps its real kind and the answer can
        // depend on it; a copy would cut it down to the base.
        const backend::VO::OutputBaseVO& record;
        const char* requirements;
        const char* rewards;
    } cases[] = {
        {character, "amber*2;", "form_gear*1;silver*20;"}, // only a character recipe takes that rule
        {quest, "quill*1;", "key*1;"},
        {level, "amber*1;", "silver*5;xp*50;"},
        {bare, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.requirements);
        EXPECT_EQ(c.requirements, keys(RecordItemLists::requirements(c.record)));
        EXPECT_EQ(c.rewards, keys(RecordItemLists::rewards(c.record)));
    }
}

} // namespace
} // namespace vess::testing
