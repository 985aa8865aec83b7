// The name tile on the generated tiles file, through the real asset pipeline: its authored frames
// and parts are where the tile looks for them, and its animations end on the "anim" child.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "SceneTileArt.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/ui/base/tilesheet/SheetArtFixture.h"
#include "vess/ui/hog/SceneObjectListLayout.h"
#include "vess/ui/hog/SceneObjectTile.h"

namespace {

using r51core::assets::WaitingForAssetsSprite;
using vess::ui::hog::BaseSceneObjectTile;
using vess::ui::hog::SceneObjectListLayout;
using vess::ui::hog::SceneObjectTile;

class SceneTileArtTest : public sheettest::SheetArtFixture {
protected:
    void SetUp() override {
        SheetArtFixture::SetUp();
        serve(vess::datatypes::VessAssetDescriptorEnum::sceneObjTile(), contentgen::sceneTilesLibrary());
    }
};

TEST_F(SceneTileArtTest, TheGeneratedNameTileFindsItsPartsAndPlaysItsFoundAnimationToTheEnd) {
    int ready = 0;
    auto list = WaitingForAssetsSprite::create<SceneObjectListLayout>([&ready] { ++ready; });
    stage->addChild(list);
    list->populateLayout();
    pump(3000);
    ASSERT_EQ(ready, 1);
    ASSERT_EQ(list->tiles().size(), 4U);
    auto& tile = static_cast<SceneObjectTile&>(*list->tiles()[0]);
    ASSERT_TRUE(tile.tileUI());
    ASSERT_TRUE(tile.specialTileUI());
    ASSERT_TRUE(tile.itemName());
    ASSERT_TRUE(tile.clock());
    EXPECT_TRUE(tile.specialSlotBar());
    EXPECT_TRUE(tile.specialSlotBar1());
    EXPECT_EQ(tile.height(), 44);
    list->addItem({"lamp3"});
    tile.animIn();
    EXPECT_TRUE(tile.isActive());
    EXPECT_EQ(tile.itemName()->text(), "lamp3"); // no scene runs: the name stands for its title
    int calls = 0;
    tile.animOut([&calls](BaseSceneObjectTile&) { ++calls; });
    EXPECT_EQ(tile.tileUI()->currentLabel(), "shine");
    for (int i = 0; i < 40 && calls == 0; ++i) {
        pump(20);
    }
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(tile.tileUI()->currentLabel(), "empty");
    list->dispose();
}

} // namespace
