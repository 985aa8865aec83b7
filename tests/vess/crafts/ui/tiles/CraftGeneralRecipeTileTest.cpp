// The supplies page's tile of a general recipe on the generated art, made the way the page makes
// it, from a sheet record of the recipe: the preview tile at 0.762 of its size, named by its recipe.
#include "vess/crafts/ui/tiles/CraftGeneralRecipeTile.h"

#include <memory>

#include <gtest/gtest.h>

#include "vess/crafts/ui/CraftTilesFixture.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/popups/PopupQueueArtFixture.h"

namespace crafttilestest {
namespace {

using vess::crafts::ui::tiles::CraftGeneralRecipeTile;
using vess::crafts::ui::tiles::preview::CraftPreviewTile;

class GeneralRecipeTile : public popuptest::PopupQueueArtFixture {
protected:
    void SetUp() override {
        PopupQueueArtFixture::SetUp();
        seedCrafting();
        serveArt();
        ASSERT_TRUE(serveGeneratedLibrary(vess::datatypes::VessAssetDescriptorEnum::activeCraftTile()));
    }
    template <class T> std::shared_ptr<CraftPreviewTile> built() {
        auto tile = std::dynamic_pointer_cast<CraftPreviewTile>(
            CraftPreviewTile::creationData<T>({recipe(LONG), nullptr, false}).tileClass());
        EXPECT_TRUE(tile);
        if (!tile) {
            return nullptr;
        }
        stage->addChild(tile);
        for (int i = 0; i < 200 && !tile->uiCreated(); ++i) {
            pump(50);
            validate();
        }
        EXPECT_TRUE(tile->uiCreated()) << "the tile's art never came";
        return tile;
    }
};

TEST_F(GeneralRecipeTile, IsThePreviewTileAtTheSuppliesScale) {
    auto plain = built<CraftPreviewTile>();
    auto supplies = built<CraftGeneralRecipeTile>();
    ASSERT_TRUE(plain && supplies);
    ASSERT_GT(plain->tileWidth(), 0);
    EXPECT_DOUBLE_EQ(0.762, supplies->scaleX());
    EXPECT_DOUBLE_EQ(0.762, supplies->scaleY());
    EXPECT_NEAR(plain->tileWidth() * 0.762, supplies->tileWidth(), 0.01);
    EXPECT_NEAR(plain->tileHeight() * 0.762, supplies->tileHeight(), 0.01);
    EXPECT_EQ(LONG, supplies->name()) << "found by its recipe";
    EXPECT_FALSE(supplies->lockShown()) << "a general recipe is never locked";
    plain->dispose();
    supplies->dispose();
}

} // namespace
} // namespace crafttilestest
