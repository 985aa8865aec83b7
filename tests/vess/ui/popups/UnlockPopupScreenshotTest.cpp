// The building unlock view on the art the content generator writes, downloaded from the local game
// server's CDN: its parts in their places, a picture that fails taking its spinner with it, and the
// whole view against a stored picture (VESS_UPDATE_GOLDEN=1 writes it again after a deliberate
// change; look at it before committing it).
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "backend/VO/SceneVO.h"
#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "backend/VO/TextLookup.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/render/DisplayRenderer.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "support/GoldenPicture.h"
#include "vess/ui/base/managers/UILayoutManager.h"
#include "vess/ui/popups/PopupScreenshotFixture.h"
#include "vess/ui/popups/components/BuildingPreview.h"
#include "vess/ui/popups/components/ScenePreview.h"
#include "vess/ui/popups/views/BuildingUnlockView.h"

namespace {

using r51core::assets::WaitingForAssetsSprite;
using vess::ui::popups::BasePreview;
using vess::ui::popups::BuildingUnlockView;

class UnlockPopupScreenshotTest : public popuptest::PopupScreenshotFixture {
protected:
    // A locked building of the generated world's second kingdom, whose unlock picture is there.
    static BuildingUnlockView::Building library() {
        BuildingUnlockView::Building b;
        b.id = 1;
        b.type = std::make_shared<backend::VO::StructureTypeVO>();
        b.type->key = "qel_cottage_0";
        b.type->base_structure = "qel_cottage";
        b.type->upgrade_to = "qel_cottage_1";
        b.base = std::make_shared<backend::VO::StructureBaseTypeVO>();
        b.base->key = "qel_cottage";
        b.base->island_key = "qel";
        return b;
    }
};

TEST_F(UnlockPopupScreenshotTest, TheBuildingUnlockViewShowsItsPictureTitleAndLineInTheirPlaces) {
    const auto previous = backend::VO::TextLookup::setProvider(
        [](const std::string&, const std::string&) { return std::string("The Library"); });
    r51core::managers::I18nManager::instance().parse("<texts><scenes><SCENE_UNLOCK_TEXT_PART3>Craft the item "
                                                     "that unlocks %scene%.</SCENE_UNLOCK_TEXT_PART3>"
                                                     "</scenes></texts>");
    auto view = WaitingForAssetsSprite::create<BuildingUnlockView>(library(), [] {});
    ASSERT_TRUE(runUntil([&] {
        return view->isAllReady() && view->preview() && view->preview()->imageLoaded() &&
               !view->preview()->loaderShown();
    })) << "the art or the building's picture never came";
    ASSERT_TRUE(popups->refreshes.empty()) << "the art is complete";
    ASSERT_TRUE(view->popupSprite());
    auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
        view->popupSprite()->getChildByName("imageHolder_mc"));
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->getChildAt(0), view->preview()) << "the picture below the holder's own art";
    EXPECT_TRUE(view->closeButton());
    ASSERT_TRUE(view->infoTf());
    EXPECT_EQ(view->infoTf()->text(), view->getDescription());

    vess::ui::UILayoutManager::instance().validateStack();
    auto root = std::make_shared<platform::Sprite>();
    root->setScaleX(0.5);
    root->setScaleY(0.5);
    root->addChild(view);
    platform::render::DisplayRenderer display(*renderer_);
    display.renderFrame(*root, 0xFFFFFF);
    auto shot = renderer_->readFrame();
    const auto golden = std::filesystem::path(VESS_TESTS_DIR) / "vess/ui/popups/golden/building_unlock.png";
    EXPECT_TRUE(testsupport::matchesPicture(shot, golden, 4, 0));
    view->dispose();
    backend::VO::TextLookup::setProvider(previous);
}

// The building pictures' folder name holds a blank, on its way through the catalogue, the CDN
// request and the disk cache; the scene pictures' folder has none.
TEST_F(UnlockPopupScreenshotTest, ABuildingPictureLoadsFromItsFolderWithABlankInItsName) {
    int loaded = 0;
    auto preview = WaitingForAssetsSprite::create<vess::ui::popups::BuildingPreview>(
        library().type, [&](BasePreview&) { ++loaded; });
    ASSERT_NE(std::string::npos, library().type->baseImagePath().find("location unlock/"));
    EXPECT_TRUE(runUntil([&] { return preview->imageLoaded(); }))
        << "the picture of " << library().type->baseImagePath() << " never came";
    EXPECT_EQ(1, loaded);
    EXPECT_FALSE(preview->loaderShown());
    preview->dispose();
}

TEST_F(UnlockPopupScreenshotTest, APreviewWhosePictureFailsDropsItsSpinnerAndNeverCallsBack) {
    auto scene = std::make_shared<backend::VO::SceneVO>();
    scene->name = "no_such_scene";
    int loaded = 0;
    auto preview = WaitingForAssetsSprite::create<vess::ui::popups::ScenePreview>(
        scene, [&](BasePreview&) { ++loaded; });
    ASSERT_TRUE(runUntil([&] { return preview->isAllReady() && preview->holder(); }))
        << "the holder never came";
    EXPECT_TRUE(runUntil([&] { return !preview->loaderShown(); }, 5000))
        << "the spinner stays after the failure";
    EXPECT_EQ(0, loaded);
    EXPECT_FALSE(preview->imageLoaded());

    auto there = std::make_shared<backend::VO::SceneVO>();
    there->name = "qel_bakery_location_loft";
    auto found = WaitingForAssetsSprite::create<vess::ui::popups::ScenePreview>(
        there, [&](BasePreview&) { ++loaded; });
    ASSERT_TRUE(runUntil([&] { return found->imageLoaded(); })) << "the scene's unlock picture never came";
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    EXPECT_EQ(1, loaded) << "once, after the picture";
    EXPECT_FALSE(found->loaderShown());
    // The scene's picture (280 x 170) covers the generated holder (290 x 210) and overflows it
    // sideways: centred on the holder's own size, not on its size with the picture inside.
    ASSERT_TRUE(found->bitmap());
    EXPECT_GT(found->bitmap()->width(), 290);
    EXPECT_NEAR(145, found->bitmap()->x() + found->bitmap()->width() / 2, 1);
    EXPECT_NEAR(105, found->bitmap()->y() + found->bitmap()->height() / 2, 1);
    preview->dispose();
    found->dispose();
}

} // namespace
