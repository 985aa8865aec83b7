// The slots popup's view drawn from the art the content generator writes, downloaded from the local
// game server's CDN, in every state of a slot tile: crafting, idle, for sale and locked in one
// picture, and complete, crafting, idle and for sale in the other; compared with stored pictures
// (VESS_UPDATE_GOLDEN=1 writes them again after a deliberate change; look at them before committing).
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/display/Sprite.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/Renderer.h"
#include "r51core/managers/I18nManager.h"
#include "support/GoldenPicture.h"
#include "support/PixelCompare.h"
#include "vess/crafts/ui/CraftTilesFixture.h"
#include "vess/crafts/ui/tiles/CraftSlotTile.h"
#include "vess/crafts/ui/views/CraftSlotsOverlayView.h"
#include "vess/ui/layout/LayoutContainer.h"
#include "vess/ui/popups/PopupScreenshotFixture.h"

namespace crafttilestest {
namespace {

using r51core::assets::WaitingForAssetsSprite;
using vess::crafts::ui::tiles::CraftSlotTile;
using vess::crafts::ui::views::CraftSlotsOverlayView;

class CraftSlotsScreenshotTest : public popuptest::PopupScreenshotFixture {
protected:
    void SetUp() override {
        PopupScreenshotFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        // The generated world's English texts, as the game reads them.
        r51core::managers::I18nManager::instance().parse(
            readFile(cdn_->content() / "catalog/xml/en_us/text_manager_server.xml"));
        seedCrafting();
    }
    void TearDown() override {
        r51core::managers::I18nManager::instance().reset();
        PopupScreenshotFixture::TearDown();
    }
    void shoot(const std::vector<std::string>& expected, const char* picture) {
        auto view = WaitingForAssetsSprite::create<CraftSlotsOverlayView>();
        auto root = std::make_shared<platform::Sprite>();
        root->setScaleX(0.5);
        root->setScaleY(0.5);
        root->addChild(view);
        auto tilesDrawn = [&] {
            if (!view->isAllReady() || !view->tileRow() || view->tileRow()->numChildren() != 4) {
                return false;
            }
            for (int i = 0; i < 4; ++i) {
                auto tile = std::dynamic_pointer_cast<CraftSlotTile>(view->tileRow()->getChildAt(i));
                if (!tile || tile->stateName() != expected[static_cast<std::size_t>(i)]) {
                    return false;
                }
            }
            return true;
        };
        ASSERT_TRUE(runUntil(tilesDrawn)) << "the art never came, or a tile shows another state";
        ASSERT_TRUE(popups->refreshes.empty()) << "the art is complete";
        frame();
        platform::render::DisplayRenderer display(*renderer_);
        display.renderFrame(*root, 0x406080);
        auto shot = renderer_->readFrame();
        const auto golden = std::filesystem::path(VESS_TESTS_DIR) / "vess/crafts/ui/views/golden" / picture;
        EXPECT_TRUE(testsupport::matchesPicture(shot, golden, 8, shot.width * shot.height / 100));
        view->dispose();
    }
};

TEST_F(CraftSlotsScreenshotTest, TwoSlotsOwnedShowCraftingIdleForSaleAndLocked) {
    own({slot(11, LONG, 1, 75), slot(12)});
    shoot({"inProgress", "inactive", "canPurchase", "locked"}, "slots_two_owned.png");
}

TEST_F(CraftSlotsScreenshotTest, ThreeSlotsOwnedShowCompleteCraftingIdleAndForSale) {
    own({slot(11, MEDIUM, 2, 40), slot(12, LONG, 1, 300), slot(13)});
    shoot({"complete", "inProgress", "inactive", "canPurchase"}, "slots_three_owned.png");
}

} // namespace
} // namespace crafttilestest
