// The craft-more popup on the art the content generator writes, over the real slot and recipe
// services: one unit tile per unit needed, the last without its divider, the background sized to
// the row; a need of 0 units keeps the art's size.
#include "vess/crafts/ui/popups/CraftMultipleSmallPopup.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/TransactionItemTypeVO.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "vess/crafts/ui/CraftTilesFixture.h"
#include "vess/crafts/ui/tiles/detailsview/CraftBuyButton.h"
#include "vess/crafts/ui/tiles/detailsview/CraftMultipleTile.h"
#include "vess/crafts/ui/tiles/detailsview/CraftTileButton.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/ui/popups/PopupArtFixture.h"
#include "vess/ui/popups/components/PopupCloseButtonSmall.h"

namespace crafttilestest {
namespace {

using vess::crafts::ui::popups::CraftMultipleSmallPopup;
using vess::datatypes::VessAssetDescriptorEnum;
using vess::util::common::ItemAmount;

// Must stay equal to MEDIUM with "_item" appended, the output reseedRecipes() gives that recipe.
// Otherwise no recipe would make the material the popup asks for, and no slot could be matched to
// a tile.
constexpr const char* CRAFTED = "craft_mid_item";

// The two general recipes again, making the tests' crafted materials (LONG makes CRAFTED_LONG, MEDIUM
// CRAFTED_MID), now that the materials are known.
inline void reseedRecipes() {
    using Rows = vess::managers::VessXmlStaticDataManager::RecordList;
    // One list carries both recipes. The output is built from the recipe's key, one unit per
    // craft, so the material keys need no table of their own.
    auto general = std::make_shared<Rows>();
    for (const auto& [key, seconds] : {std::pair{LONG, "600"}, std::pair{MEDIUM, "30"}}) {
        auto r = std::make_shared<backend::VO::CraftingRecipeGeneralVO>();
        r->key = key;
        r->crafting_time = seconds;
        r->crafting_output = std::string(key) + "_item*1";
        general->push_back(r);
    }
    auto& recipes = vess::crafts::managers::CraftManager::instance();
    recipes.onCraftGeneralRecipesData(general);
    // The three other kinds get empty lists, so the two general recipes are the only ones handed
    // over here.
    recipes.onCraftCharacterRecipesData(std::make_shared<Rows>());
    recipes.onCraftLocationRecipesData(std::make_shared<Rows>());
    recipes.onCraftIslandRecipesData(std::make_shared<Rows>());
}

class CraftMorePopup : public popuptest::PopupArtFixture {
protected:
    // The steps depend on each other: the material and its transaction item go into the registry
    // before the managers initialize, the recipes are given again after that, and the queue starts
    // last, when a popup can find everything.
    void SetUp() override {
        PopupArtFixture::SetUp();
        seedCrafting();
        serveArt();
        ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::genericPopup()));
        ASSERT_TRUE(serveGeneratedLibrary(VessAssetDescriptorEnum::craftRecipeTile()));
        auto m = std::make_shared<backend::VO::MaterialTypeVO>();
        m->key = CRAFTED;
        m->image_path = CRAFTED;
        m->item_type = "craft";
        m->real_cash_cost = "3";
        put("MaterialTypeVO", std::vector<std::shared_ptr<backend::VO::MaterialTypeVO>>{m});
        auto item = std::make_shared<backend::VO::TransactionItemTypeVO>();
        item->key = CRAFTED;
        item->item_type = "material";
        put("TransactionItemTypeVO", std::vector<std::shared_ptr<backend::VO::TransactionItemTypeVO>>{item});
        vess::managers::MaterialManager::instance().initialize();
        vess::managers::ItemTransactionManager::instance().initialize();
        reseedRecipes();
        startQueue();
    }
    // Replaces the whole table of the type and then notifies its listeners, so a second call with
    // the same type would drop the rows of the first.
    template <class T> static void put(const std::string& type, const std::vector<std::shared_ptr<T>>& rows) {
        auto& registry = vess::managers::VessXmlStaticDataManager::instance();
        auto list = std::make_shared<vess::managers::VessXmlStaticDataManager::RecordList>();
        list->assign(rows.begin(), rows.end());
        (*registry.staticData())[type] = list;
        registry.callListeners(type);
    }
    // Shows a popup for the given number of units and returns it once its sprite and its tiles are
    // built. A timeout is reported but the popup is still returned, so callers assert on the parts
    // they use.
    std::shared_ptr<CraftMultipleSmallPopup> open(int amount) {
        auto popup = r51core::ui::UIComponent::create<CraftMultipleSmallPopup>(
            std::make_shared<ItemAmount>(CRAFTED, amount, amount, amount));
        queue().displayIndependantPopup(popup);
        auto ready = [&] {
            if (!popup->popupSprite()) {
                return false;
            }
            // Without tiles this loop has nothing to wait for, so a need of 0 units is ready as
            // soon as the popup's sprite exists.
            for (const auto& tile : popup->tiles()) {
                if (!tile->uiCreated()) {
                    return false;
                }
            }
            return true;
        };
        for (int i = 0; i < 100 && !ready(); ++i) {
            pump(50);
            validate();
        }
        EXPECT_TRUE(ready()) << "the popup's art never came";
        // One more round after the parts exist, before the tests read widths and positions.
        pump(100);
        validate();
        return popup;
    }
};

TEST_F(CraftMorePopup, ThreeUnitsMakeThreeNumberedTilesAndTheLastHasNoDivider) {
    // A single slot on the recipe that makes the crafted material, with slot id 11, which is less
    // than the three units asked for. That leaves the later tiles without a slot.
    own({slot(11, MEDIUM, 1, 10)});
    auto popup = open(3);
    ASSERT_EQ(popup->tiles().size(), 3u);
    for (int unit = 1; unit <= 3; ++unit) {
        // Units count from 1 and the vector from 0, so unit 3 is at index 2.
        const auto& tile = popup->tiles()[static_cast<std::size_t>(unit - 1)];
        EXPECT_EQ(tile->unitNumber(), unit);
        // The requirement is cumulative: the second tile asks for 2 units in total, not for one
        // more of its own.
        EXPECT_EQ(tile->required(), unit);
        EXPECT_EQ(tile->dividerVisible(), unit < 3);
        ASSERT_TRUE(tile->art()) << "the generated ingredient tile";
        EXPECT_TRUE(tile->buyButton() && tile->buyButton()->sprite()) << "its buy button is authored";
        EXPECT_FALSE(tile->moreButton()->visible());
    }
    // Unit 1 follows the one slot, the others have none.
    ASSERT_TRUE(popup->tiles()[0]->craftSlotVO());
    EXPECT_EQ(popup->tiles()[0]->craftSlotVO()->slot_id, 11);
    EXPECT_EQ(popup->tiles()[1]->craftSlotVO(), nullptr);
    ASSERT_TRUE(popup->background());
    // The scale factor applies to the padding only, as the tile's width is taken as it stands.
    // With tiles 100 wide, a padding of 20 and a scale of 0.5, the background would be 300 + 10 =
    // 310 wide.
    const double scale = r51core::managers::DeviceConfigManager::instance().getUIScaleFactor();
    EXPECT_DOUBLE_EQ(popup->background()->width(),
                     popup->tiles()[0]->width() * 3 + CraftMultipleSmallPopup::BACKGROUND_PADDING * scale);
    popup->closePopup();
}

TEST_F(CraftMorePopup, ANeedOfNoUnitsHasNoTilesAndKeepsTheArtsSize) {
    auto popup = open(0);
    EXPECT_TRUE(popup->tiles().empty());
    ASSERT_TRUE(popup->background());
    // With no row to measure, the width must come from the art. A background sized to zero tiles
    // and the padding is not what is wanted here, only that it has not collapsed.
    EXPECT_GT(popup->background()->width(), 0);
    ASSERT_TRUE(popup->closeButton());
    // The button is centred on the background's right edge. For a background at 0 that is 300 wide
    // and a button 40 wide, x would be 300 - 20 = 280.
    EXPECT_DOUBLE_EQ(popup->closeButton()->x(), popup->background()->x() + popup->background()->width() -
                                                    popup->closeButton()->width() / 2);
    popup->closePopup();
}

} // namespace
} // namespace crafttilestest
