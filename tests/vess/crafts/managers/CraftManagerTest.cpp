/*
 * Checks how CraftManager loads its recipe tables, forgets them on a reset, finds recipes by key,
 * type, material, character and kingdom, prices an early finish and holds back quest recipes. The
 * managers are shared singletons, so each test first fills them through the fixture's put
 * functions and then asks crafts. Loading has an order: the rules come first, then the four recipe
 * tables, and a material finds its maker once the item table is known too. Recipe titles by craft
 * type are checked here as well, through CraftTypeEnum.
 */
#include "vess/crafts/managers/CraftManager.h"

#include <gtest/gtest.h>

#include "vess/crafts/CraftFixture.h"
#include "vess/crafts/datatypes/CraftTypeEnum.h"
#include "vess/managers/records/RecordItemLists.h"

namespace crafttest {
namespace {

using backend::VO::CraftingRecipeGeneralVO;
using backend::VO::CraftingRecipeIslandVO;
using backend::VO::CraftingRecipeQuestVO;
using backend::VO::textOf;
using vess::crafts::datatypes::CraftTypeEnum;
using vess::crafts::managers::CraftManager;

// Counts the slot timer events, so that a test can tell at which table the manager announced its
// slots.
class Recipes : public CraftFixture {
protected:
    int timerUpdates = 0;
    platform::ListenerHandle updates_;
    void SetUp() override {
        CraftFixture::SetUp();
        // Subscribed after the base set-up. The handler captures this, so it must not outlive the
        // test object; TearDown removes it before anything else.
        updates_ = crafts.addEventListener(CraftManager::UPDATE_CRAFT_SLOT_TIMERS,
                                           [this](platform::Event&) { ++timerUpdates; });
    }
    void TearDown() override {
        updates_.remove();
        CraftFixture::TearDown();
    }
    // Gives a missing recipe the text (none), so that a null can be compared and printed like a
    // key without being dereferenced.
    [[nodiscard]] static std::string keyOf(const CraftManager::Recipe& recipe) {
        return recipe ? textOf(recipe->key) : "(none)";
    }
};

TEST_F(Recipes, TablesAreAskedForOnceTheRulesAreInAndCompleteWithTheFourth) {
    putCraftWorld();
    // The rules of a new start are not in yet: the recipe service waits for them, even with the
    // tables at hand.
    vess::managers::RuleManager::instance().reset();
    crafts.initialize();
    putTable("CraftingRecipeCharacterVO",
             std::vector<std::shared_ptr<backend::VO::CraftingRecipeCharacterVO>>{
                 character("r_hero", "hero_0", 1)});
    putTable("CraftingRecipeQuestVO", std::vector<std::shared_ptr<CraftingRecipeQuestVO>>{
                                          recipe<CraftingRecipeQuestVO>("r_loc", "thread*1", "amber*1")});
    putTable("CraftingRecipeIslandVO", std::vector<std::shared_ptr<CraftingRecipeIslandVO>>{});
    // Three tables are in the registry by now, r_loc among them, and still nothing is found,
    // because the manager hasn't taken any of them yet.
    EXPECT_EQ(nullptr, crafts.getCraftRecipeVOByKey("r_loc"));

    // The arrival of the rules sets the waiting request going; initialize isn't called a second
    // time.
    putCraftRules({{{"speedup", "speedup_conversion_rate"}, "5"}});
    // Two tables answered at once; the empty kingdom table and the general one wait in the registry.
    EXPECT_FALSE(crafts.craftDataInited());
    EXPECT_EQ(0, timerUpdates);
    EXPECT_EQ("r_loc", keyOf(crafts.getCraftRecipeVOByKey("r_loc"))) << "the tables that came answer";
    EXPECT_EQ("r_loc", keyOf(crafts.getCraftForMaterial("amber")));

    // The empty table put before did not count as an answer. With one row in it the same table
    // does, which makes three of four.
    putTable("CraftingRecipeIslandVO", std::vector<std::shared_ptr<CraftingRecipeIslandVO>>{
                                           recipe<CraftingRecipeIslandVO>("r_isle", "thread*1", "qel")});
    EXPECT_FALSE(crafts.craftDataInited());
    putTable("CraftingRecipeGeneralVO", std::vector<std::shared_ptr<CraftingRecipeGeneralVO>>{
                                            recipe<CraftingRecipeGeneralVO>("r_gen", "thread*1", "cloth*1")});
    EXPECT_TRUE(crafts.craftDataInited());
    EXPECT_TRUE(crafts.isReady());
    // One event for the whole load, sent with the fourth table and not with each table.
    EXPECT_EQ(1, timerUpdates);
    EXPECT_EQ("r_gen", keyOf(crafts.getCraftForMaterial("cloth")));
}

TEST_F(Recipes, AResetForgetsEverythingAndTakesNoTableAskedForBeforeIt) {
    putCraftWorld();
    // Together with the craft house below, this fills what the reset has to forget: the recipes by
    // key, the material map and the kingdom's character list.
    putRecipes({character("r_hero", "hero_0", 1)}, {}, {},
               {recipe<CraftingRecipeGeneralVO>("r_gen", "thread*1", "cloth*1")});
    crafts.registerCraftHouse(12);
    // Gone from the registry: a new start's request would wait.
    (*vess::managers::VessXmlStaticDataManager::instance().staticData()).clear();
    crafts.reset();
    EXPECT_FALSE(crafts.craftDataInited());
    EXPECT_EQ(nullptr, crafts.getCraftRecipeVOByKey("r_gen"));
    EXPECT_EQ(nullptr, crafts.getCraftForMaterial("cloth"));
    EXPECT_TRUE(crafts.getSortedCharacterRecipeListByKingdom("qel").empty());
    EXPECT_FALSE(crafts.craftHouse());

    // This initialize asks while the registry is empty, so its request is still waiting when the
    // reset comes. A request that outlived the reset would bring r_late into a manager that should
    // be empty.
    crafts.initialize();
    crafts.reset();
    putTable("CraftingRecipeGeneralVO",
             std::vector<std::shared_ptr<CraftingRecipeGeneralVO>>{
                 recipe<CraftingRecipeGeneralVO>("r_late", "thread*1", "cloth*1")});
    EXPECT_EQ(nullptr, crafts.getCraftRecipeVOByKey("r_late")) << "asked for before the reset";
}

TEST_F(Recipes, LookUpsByKeyTypeMaterialAndKingdom) {
    putCraftWorld();
    auto isle = recipe<CraftingRecipeIslandVO>("r_isle", "thread*1", "qel", 9, "stored");
    isle->island_type_key = "coldmere";
    // The key "both" stands in the quest table and in the general one, so the type found for it
    // shows which table is searched first.
    putRecipes({character("r_hero", "hero_0", 1)},
               {recipe<CraftingRecipeQuestVO>("both", "thread*1", "amber*1"),
                recipe<CraftingRecipeQuestVO>("r_loc", "thread*1", "charm*1")},
               {isle},
               {recipe<CraftingRecipeGeneralVO>("both", "thread*1", "cloth*1"),
                // A second maker of charm, loaded last: charm's recipe.
                recipe<CraftingRecipeGeneralVO>("r_charm", "cloth*2", "charm*1,xp*5")});

    struct Case {
        const char* key;
        const char* type;
    } cases[] = {{"both", "location_unlock"}, // the first of the search order
                 {"r_isle", "kingdom_unlock"},
                 {"r_hero", "character_unlock"},
                 {"r_charm", "general"},
                 {"nothing", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(c.type, crafts.getCraftTypeByCraftRecipeKey(c.key));
        // An empty type marks a key that is in no table, for which the look-up has to give null.
        EXPECT_EQ(std::string(c.type).empty() ? "(none)" : c.key, keyOf(crafts.getCraftRecipeVOByKey(c.key)));
    }
    // A look-up by type stays within that type's table: r_loc is a quest recipe, so it isn't found
    // under general. The type upgrade gives null as well.
    EXPECT_EQ(nullptr, crafts.getCraftRecipeVOByTypeAndKey("general", "r_loc"));
    EXPECT_EQ(nullptr, crafts.getCraftRecipeVOByTypeAndKey("upgrade", "r_loc"));

    EXPECT_EQ("r_charm", keyOf(crafts.getCraftForMaterial("charm"))) << "the last loaded maker";
    EXPECT_EQ("(none)", keyOf(crafts.getCraftForMaterial("xp"))) << "not a material";
    EXPECT_EQ("r_hero", keyOf(crafts.getCraftRecipeObjectForGivenCharacter("hero_0")));
    EXPECT_EQ(nullptr, crafts.getCraftRecipeObjectForGivenCharacter("sage_0"));

    // The recipe was built with "stored" as its fifth argument, yet the answer is coldmere: for a
    // kingdom recipe island_type_key decides. Quest and character recipes answer qel here, and a
    // general one an empty key.
    EXPECT_EQ("coldmere", crafts.getIslandKeyByCraft(*isle)) << "the kingdom it unlocks";
    EXPECT_EQ("qel", crafts.getIslandKeyByCraft(*crafts.getCraftRecipeVOByKey("r_loc")));
    EXPECT_EQ("qel", crafts.getIslandKeyByCraft(*crafts.getCraftRecipeVOByKey("r_hero")));
    EXPECT_EQ("", crafts.getIslandKeyByCraft(*crafts.getCraftRecipeVOByKey("r_charm")));
}

// At start-up the recipe tables may come in before the item table that says which outputs are
// materials: each material still finds its maker, the one loaded last.
TEST_F(Recipes, RecipesThatArriveBeforeTheItemTableStillMapTheirMaterials) {
    putCraftWorld();
    auto& items = vess::managers::ItemTransactionManager::instance();
    // Takes away what the manager knows of the items, so that the recipes below load while no key
    // is known as a material.
    items.reset();
    ASSERT_FALSE(items.initDone());
    putRecipes({}, {recipe<CraftingRecipeQuestVO>("r_loc", "thread*1", "charm*1")}, {},
               {recipe<CraftingRecipeGeneralVO>("r_charm", "cloth*2", "charm*1"),
                recipe<CraftingRecipeGeneralVO>("r_cloth", "thread*1", "cloth*1")});
    EXPECT_EQ("(none)", keyOf(crafts.getCraftForMaterial("charm")))
        << "nothing is known to be a material yet";
    // No recipe table is put again after this: the recipes already held are mapped when the items
    // become known. The order of loading still counts, so r_charm from the general table wins over
    // r_loc from the quest table.
    items.initialize();
    ASSERT_TRUE(items.initDone());
    EXPECT_EQ("r_charm", keyOf(crafts.getCraftForMaterial("charm"))) << "the last loaded maker";
    EXPECT_EQ("r_cloth", keyOf(crafts.getCraftForMaterial("cloth")));
    EXPECT_EQ("(none)", keyOf(crafts.getCraftForMaterial("xp")));
}

TEST_F(Recipes, TheCharacterRewardJoinsTheOutputsWithoutMappingToTheCharacter) {
    // The rule's items become outputs of the character recipe, in the order of the rule's text.
    // The material map must not follow, or the search for a maker of charm would end at a recipe
    // that unlocks a character.
    putCraftWorld({{{"game", "character_complete_reward"}, "charm*1,xp*50"}});
    putRecipes({character("r_hero", "hero_0", 1)}, {}, {}, {});
    const auto hero = crafts.getCraftRecipeVOByKey("r_hero");
    ASSERT_NE(nullptr, hero);
    Keys outputs;
    for (const auto& output : vess::managers::records::RecordItemLists::rewards(*hero)) {
        outputs.push_back(output->itemKey);
    }
    EXPECT_EQ((Keys{"charm", "xp"}), outputs);
    EXPECT_EQ(nullptr, crafts.getCraftForMaterial("charm"));
}

TEST_F(Recipes, FinishNowPrices) {
    // Up to 60 seconds finishing is free. Beyond that each begun 300 seconds costs one gold,
    // counted from zero and not from the barrier: 61 / 300 is rounded up to 1, 300 / 300 is 1, 301
    // / 300 is rounded up to 2 and 3600 / 300 is 12. A negative time costs nothing.
    struct Case {
        double seconds;
        std::int32_t gold;
    } cases[] = {{-5, 0}, {0, 0}, {60, 0}, {61, 1}, {300, 1}, {301, 2}, {3600, 12}};
    putCraftWorld();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(c.gold, crafts.getSpeedupCost(c.seconds));
    }
    // No conversion rate: finishing is free; no barrier: every second counts.
    putCraftWorld({{{"speedup", "zero_cost_barrier"}, "1"}});
    EXPECT_EQ(0, crafts.getSpeedupCost(3600));
    // With the rate alone there is no free stretch, so a single second already costs: 1 / 300 is
    // rounded up to 1.
    putCraftWorld({{{"speedup", "speedup_conversion_rate"}, "5"}});
    EXPECT_EQ(1, crafts.getSpeedupCost(1));
}

TEST_F(Recipes, AKingdomsCharacterListLosesItsRevisitCharactersAndSortsForGood) {
    putCraftWorld();
    putCharacterChain();
    // Asks the manager anew at each call. The second call below shows that a list already pruned
    // and sorted loses nothing more and keeps its order.
    auto keys = [&] {
        Keys out;
        for (const auto& r : crafts.getSortedCharacterRecipeListByKingdom("qel")) {
            out.push_back(textOf(r->key));
        }
        return out;
    };
    EXPECT_EQ((Keys{"r_hero", "r_sage", "r_bard", "r_poet"}), keys());
    EXPECT_EQ((Keys{"r_hero", "r_sage", "r_bard", "r_poet"}), keys()) << "the stored list is the pruned one";
    // An unknown kingdom gives an empty list, which a caller can walk without a check.
    EXPECT_TRUE(crafts.getSortedCharacterRecipeListByKingdom("atlantis").empty());
}

TEST_F(Recipes, GeneralRecipesOfASuppliesCategory) {
    putCraftWorld();
    // The number after the outputs sets the order: the recipes are loaded as 3, 1, 2, 4 and come
    // back as 1, 2, 3, 4, so r_charm leads although it was loaded second.
    putRecipes({}, {}, {},
               {recipe<CraftingRecipeGeneralVO>("r_cloth", "thread*1", "cloth*1", 3),
                recipe<CraftingRecipeGeneralVO>("r_charm", "thread*1", "charm*1", 1),
                recipe<CraftingRecipeGeneralVO>("r_xp", "thread*1", "xp*1", 2),
                recipe<CraftingRecipeGeneralVO>("r_empty", "thread*1", "", 4)});
    auto keys = [](const CraftManager::RecipeList& list) {
        Keys out;
        for (const auto& r : list) {
            out.push_back(textOf(r->key));
        }
        return out;
    };
    // Without a category the list holds each general recipe, even r_empty, which has no output.
    // With one, the category of the first output decides.
    EXPECT_EQ((Keys{"r_charm", "r_xp", "r_cloth", "r_empty"}), keys(crafts.getGeneralRecipes()));
    EXPECT_EQ((Keys{"r_cloth"}), keys(crafts.getGeneralRecipes(std::string("fabric"))));
    // An empty text is a category asked for, unlike no argument at all, so it must not fall back
    // to the full list. Neither r_xp nor r_empty matches it.
    EXPECT_EQ((Keys{}), keys(crafts.getGeneralRecipes(std::string(""))))
        << "a first output that is no material has no category";
}

TEST_F(Recipes, TheSpecialFormIsTheFirstToolIngredientOfAForm) {
    putCraftWorld();
    // The ingredients are taken in order. In the first case thread is no tool and form gives
    // paper, so dye, whose form is dyecut, no longer matters. An unknown key is passed over, and a
    // list that ends without a form gives nullopt and not an empty text.
    struct Case {
        const char* ingredients;
        std::optional<std::string> form;
    } cases[] = {
        {"thread*1,form*1,dye*1", "paper"},
        {"glass*1,dye*1", "dyecut"}, // a tool of no form is passed over
        {"thread*1,unknown*1", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ingredients);
        const auto r = recipe<CraftingRecipeGeneralVO>("r", c.ingredients, "cloth*1");
        EXPECT_EQ(c.form, crafts.specialFormIncluded(r.get()));
    }
    // A null recipe is allowed and simply has no form.
    EXPECT_EQ(std::nullopt, crafts.specialFormIncluded(nullptr));
}

TEST_F(Recipes, RecipeTitlesByCraftType) {
    putCraftWorld();
    startWith({islandtest::structure(1, "mill_1")});
    auto isle = recipe<CraftingRecipeIslandVO>("r_isle", "thread*1", "qel");
    // A kingdom recipe takes its title from this key. In the last case below qel is merely the
    // output of a quest recipe, and no title comes of it.
    isle->island_type_key = "qel";
    struct Case {
        std::shared_ptr<backend::VO::CraftingRecipeBaseVO> recipe;
        std::string_view type;
        const char* title;
    } cases[] = {
        {character("r_hero", "hero_0", 1), CraftTypeEnum::CHARACTER_UNLOCK, "The hero"},
        // No structure type of that key: no title, and no error.
        {character("r_nobody", "nobody_0", 1), CraftTypeEnum::CHARACTER_UNLOCK, ""},
        {isle, CraftTypeEnum::ISLAND_UNLOCK, "Qel"},
        {recipe<CraftingRecipeGeneralVO>("r_cloth", "thread*1", "cloth*1"), CraftTypeEnum::GENERAL, "Cloth"},
        {recipe<CraftingRecipeGeneralVO>("r_none", "thread*1", ""), CraftTypeEnum::GENERAL, ""},
        // An island as the first output: the item's title lookup refuses it.
        {recipe<CraftingRecipeQuestVO>("r_isle_item", "thread*1", "qel"), CraftTypeEnum::LOCATION_UNLOCK, ""},
    };
    // The craft type chooses where the title comes from: the character's structure type, the
    // kingdom, or the first output's item. Where that source is missing, the title is an empty
    // text.
    for (const auto& c : cases) {
        SCOPED_TRACE(textOf(c.recipe->key));
        EXPECT_EQ(c.title, CraftTypeEnum::getCraftRecipeTitleByVOAndCraftType(*c.recipe, c.type));
    }
    // Unlocking a kingdom or a character counts as a one-time craft. A location recipe doesn't,
    // and neither does an empty type, which is what a recipe in no table has.
    EXPECT_TRUE(CraftTypeEnum::isOneTimeCraftItem("kingdom_unlock"));
    EXPECT_TRUE(CraftTypeEnum::isOneTimeCraftItem("character_unlock"));
    EXPECT_FALSE(CraftTypeEnum::isOneTimeCraftItem("location_unlock"));
    EXPECT_FALSE(CraftTypeEnum::isOneTimeCraftItem(""));
    // A type that isn't known still gets a heading, the workshop's.
    EXPECT_EQ("CRAFTING_WORKSHOP", CraftTypeEnum::getTitleKeyByCraftType("anything"));
    EXPECT_EQ("STRUCTURE_UPGRADE_ITEMS", CraftTypeEnum::getTitleKeyByCraftType("structure_upgrade"));
}

} // namespace
} // namespace crafttest

namespace crafttest {
namespace {

// Adds nothing to the fixture; a type of its own gives the quest tests their own suite name.
class QuestRecipes : public CraftFixture {};

TEST_F(QuestRecipes, ARecipeIsHeldBackWhileAnActiveTaskAsksToCraftOneOfItsMaterials) {
    putCraftWorld();
    putQuests({islandtest::questTask("t_cloth", "craft_item", "cloth")},
              {islandtest::macroQuest("m_cloth", "qel", "t_cloth")});
    putCraftRules({{{"speedup", "speedup_conversion_rate"}, "5"}});
    // Makes t_cloth an active task of the user. The quest tables alone only describe the task,
    // which asks to craft cloth.
    questInfo = Value::array({islandtest::userQuest("t_cloth", "m_cloth")});
    startWith({islandtest::structure(1, "mill_1")});
    // Each output is looked at, not just the first: "charm*1,cloth*1" is held back by its second
    // one. Outputs the task doesn't name, such as charm or xp, leave the recipe eligible, and so
    // does an empty list.
    struct Case {
        const char* outputs;
        bool eligible;
    } cases[] = {
        {"cloth*1", false}, {"charm*1,cloth*1", false}, {"charm*1", true}, {"xp*5", true}, {"", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outputs);
        EXPECT_EQ(c.eligible, crafts.isEligibleToCraftQuestItem(
                                  *recipe<backend::VO::CraftingRecipeQuestVO>("r", "thread*1", c.outputs)));
    }
}

} // namespace
} // namespace crafttest
