// The workshop's supplies page in the page shell, drawn from the art and the material pictures the
// content generator writes, downloaded from the local game server's CDN, over the generated
// world's general recipes: the top of the column (energy, palettes and the start of the buckets)
// once every category is built, compared with a stored picture (VESS_UPDATE_GOLDEN=1 writes it
// again after a deliberate change; look at it before committing it).
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "backend/VO/TextLookup.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/Renderer.h"
#include "r51core/device/StageReference.h"
#include "r51core/managers/I18nManager.h"
#include "support/GoldenPicture.h"
#include "support/PixelCompare.h"
#include "vess/crafts/ui/tiles/preview/CraftPreviewTile.h"
#include "vess/crafts/ui/views/CraftGeneralRecipesView.h"
#include "vess/crafts/ui/views/GeneralRecipesTileSheet.h"
#include "vess/crafts/ui/views/SuppliesSeed.h"
#include "vess/ui/layout/ColumnScrollContainer.h"
#include "vess/ui/popups/PopupScreenshotFixture.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"

namespace {

using r51core::assets::WaitingForAssetsSprite;
using vess::crafts::ui::views::CraftGeneralRecipesView;

class CraftSuppliesScreenshotTest : public popuptest::PopupScreenshotFixture {
protected:
    void SetUp() override {
        PopupScreenshotFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        r51core::managers::I18nManager::instance().parse(
            readFile(cdn_->content() / "catalog/xml/en_us/text_manager_server.xml"));
        previousTexts_ =
            backend::VO::TextLookup::setProvider([](const std::string& key, const std::string& group) {
                return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, group);
            });
        suppliestest::seedSupplies();
    }
    void TearDown() override {
        backend::VO::TextLookup::setProvider(previousTexts_);
        r51core::managers::I18nManager::instance().reset();
        PopupScreenshotFixture::TearDown();
    }
    backend::VO::TextLookup::Provider previousTexts_;
};

TEST_F(CraftSuppliesScreenshotTest, TheColumnOfCategoriesUnderTheirTitleBars) {
    // The game's stage exists before any page: the scroll bar is made on it.
    auto stage = std::make_shared<platform::Stage>(960, 640);
    r51core::device::StageReference::setStage(stage.get());
    auto holder = WaitingForAssetsSprite::create<vess::ui::popups::PopupPageHolderView>();
    auto page = std::dynamic_pointer_cast<CraftGeneralRecipesView>(
        holder->showSubViewByClass(vess::ui::popups::history::SubviewClass::of<CraftGeneralRecipesView>()));
    ASSERT_TRUE(page);
    auto root = std::make_shared<platform::Sprite>();
    root->setScaleX(0.5);
    root->setScaleY(0.5);
    root->addChild(holder);
    // The page schedules its categories once it is on a stage.
    stage->addChild(root);
    auto drawn = [&] {
        if (!holder->isAllReady() ||
            page->tileSheets().size() != CraftGeneralRecipesView::CATEGORIES.size()) {
            return false;
        }
        for (const auto& sheet : page->tileSheets()) {
            if (sheet->renderedTileCount() != sheet->numItems()) {
                return false;
            }
            for (const auto& tile : sheet->renderedTiles()) {
                auto preview =
                    tile ? std::dynamic_pointer_cast<vess::crafts::ui::tiles::preview::CraftPreviewTile>(
                               tile->sprite())
                         : nullptr;
                if (!preview || !preview->isAllReady() || !preview->uiCreated()) {
                    return false;
                }
            }
        }
        return true;
    };
    ASSERT_TRUE(runUntil(drawn)) << "the art, the categories or the tiles' pictures never came";
    runUntil([] { return false; }, 300);

    platform::render::DisplayRenderer display(*renderer_);
    display.renderFrame(*root, 0x406080);
    auto shot = renderer_->readFrame();
    const auto golden =
        std::filesystem::path(VESS_TESTS_DIR) / "vess/crafts/ui/views/golden/supplies_page.png";
    EXPECT_TRUE(testsupport::matchesPicture(shot, golden, 8, shot.width * shot.height / 100));
    holder->dispose();
    r51core::device::StageReference::setStage(nullptr);
}

} // namespace
