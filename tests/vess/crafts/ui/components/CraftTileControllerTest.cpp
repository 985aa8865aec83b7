// The tile controller over the real slot and recipe services: what a slot tile and a recipe tile read
// by display index or by recipe, resolved at each read (the state, the bar's progress, the time left,
// the finish-now price), and what stays after a collect.
#include "vess/crafts/ui/components/CraftTileController.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/TransactionItemTypeVO.h"
#include "vess/crafts/managers/CraftRecordQueries.h"
#include "vess/crafts/ui/CraftTilesFixture.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/MaterialManager.h"

namespace crafttilestest {
namespace {

using vess::crafts::ui::components::CraftTileController;

class CraftTileControllers : public CraftTilesFixture {};

TEST_F(CraftTileControllers, APositionThePlayerDoesNotOwnAnswersTheNeutralValues) {
    own({slot(11, LONG, 1, 100), slot(12)});
    CraftTileController controller;
    controller.setFromGameSlotId(2);
    EXPECT_FALSE(controller.hasData());
    EXPECT_EQ(controller.craftingState(), 0);
    EXPECT_EQ(controller.slotId(), -1);
    EXPECT_EQ(controller.getProgress(), 0);
    EXPECT_EQ(controller.getTimeRemaining(), 0);
    EXPECT_EQ(controller.getSpeedupCost(), 0);
    EXPECT_FALSE(controller.getImageURL());
    EXPECT_EQ(controller.getTitle(), "");
}

TEST_F(CraftTileControllers, ARunningSlotIsReadAtEachReadAndItsPriceFollowsTheClock) {
    own({slot(11, LONG, 1, 100)});
    CraftTileController controller;
    controller.setFromGameSlotId(0);
    EXPECT_EQ(controller.slotId(), 11);
    EXPECT_TRUE(controller.isInProgress());
    EXPECT_EQ(controller.getTimeRemaining(), 500);
    EXPECT_NEAR(controller.getProgress(), 100.0 / 600, 1e-9);
    // 500 s at one gem a started five minutes.
    EXPECT_EQ(controller.getSpeedupCost(), 2);
    time.advance(460 * 1000);
    EXPECT_EQ(controller.getTimeRemaining(), 40);
    EXPECT_EQ(controller.getSpeedupCost(), 0) << "within the free minute";
}

TEST_F(CraftTileControllers, ARecipeInNoSlotShowsItsWholeCraftingTime) {
    own({slot(11, MEDIUM, 1, 10)});
    CraftTileController controller;
    controller.setFromRecipe(recipe(LONG));
    EXPECT_EQ(controller.gameSlotId(), -1);
    EXPECT_EQ(controller.getTimeRemaining(), 600);
    EXPECT_EQ(controller.getProgress(), 0);
    EXPECT_EQ(controller.getSpeedupCost(), 0);
}

TEST_F(CraftTileControllers, ARecipeKeepsTheFirstSlotFoundForIt) {
    own({slot(11), slot(12, LONG, 1, 100)});
    CraftTileController controller;
    controller.setFromRecipe(recipe(LONG));
    EXPECT_EQ(controller.gameSlotId(), 1);
    // Slot 0 takes the same recipe later: the controller stays on slot 1.
    own({slot(11, LONG, 1, 0)});
    EXPECT_EQ(controller.gameSlotId(), 1);
    EXPECT_EQ(controller.slotId(), 12);
}

TEST_F(CraftTileControllers, ASlotWhoseTimeRanOutIsCompleteAfterTheCheckWhichAnnouncesIt) {
    own({slot(11, MEDIUM, 1, 10)});
    CraftTileController controller;
    controller.setFromGameSlotId(0);
    listen({"craftSlotUpdate"});
    time.advance(25 * 1000);
    ASSERT_NE(controller.checkStatus(), nullptr);
    EXPECT_TRUE(controller.isComplete());
    EXPECT_EQ(controller.getProgress(), 1);
    EXPECT_EQ(controller.getTimeRemaining(), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "craftSlotUpdate"), 1);
}

TEST_F(CraftTileControllers, ACollectedSlotKeepsTheTitleOfWhatWasCraftedUntilPointedAgain) {
    own({slot(11, LONG, 2, 700)});
    CraftTileController controller;
    controller.setFromGameSlotId(0);
    const std::string title = controller.getTitle();
    own({slot(11)});
    EXPECT_TRUE(controller.isInactive());
    EXPECT_FALSE(controller.getImageURL());
    EXPECT_EQ(controller.getTitle(), title);
    ASSERT_NE(controller.recipeBaseVO(), nullptr);
    EXPECT_EQ(backend::VO::textOf(controller.recipeBaseVO()->key), LONG);
    controller.refreshSlot();
    EXPECT_EQ(controller.recipeBaseVO(), nullptr);
}

// A slot still names the recipe it last crafted once collected: a slot tile goes blank with it, but
// a tile pointed at that recipe (an unlock popup's, a details page's) keeps the recipe's picture.
TEST_F(CraftTileControllers, ARecipesTileKeepsItsPictureOnceItsSlotIsCollected) {
    // The long recipe's output as an item with a picture.
    auto& registry = vess::managers::VessXmlStaticDataManager::instance();
    using Rows = vess::managers::VessXmlStaticDataManager::RecordList;
    auto material = std::make_shared<backend::VO::MaterialTypeVO>();
    material->key = std::string(LONG) + "_item";
    material->item_type = "material";
    material->image_path = material->key;
    auto item = std::make_shared<backend::VO::TransactionItemTypeVO>();
    item->key = material->key;
    item->item_type = "material";
    (*registry.staticData())["MaterialTypeVO"] = std::make_shared<Rows>(Rows{material});
    (*registry.staticData())["TransactionItemTypeVO"] = std::make_shared<Rows>(Rows{item});
    registry.callListeners("MaterialTypeVO");
    registry.callListeners("TransactionItemTypeVO");
    vess::managers::MaterialManager::instance().initialize();
    vess::managers::ItemTransactionManager::instance().initialize();
    recipe(LONG)->crafting_output = std::string(LONG) + "_item*1";

    const auto expected = vess::crafts::managers::CraftRecordQueries::imageURL(*recipe(LONG));
    ASSERT_TRUE(expected && !expected->empty());
    own({slot(11, LONG, 2, 700)});
    CraftTileController byRecipe;
    byRecipe.setFromRecipe(recipe(LONG));
    CraftTileController bySlot;
    bySlot.setFromGameSlotId(0);
    own({slot(11, LONG, 0)});
    ASSERT_EQ(byRecipe.slotId(), 11);
    EXPECT_TRUE(byRecipe.isInactive());
    EXPECT_EQ(byRecipe.getImageURL(), expected);
    EXPECT_FALSE(bySlot.getImageURL());
}

} // namespace
} // namespace crafttilestest
