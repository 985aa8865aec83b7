// The workshop's kingdom page in the page shell, drawn from the art and the kingdom thumbnails the
// content generator writes, downloaded from the local game server's CDN: the generated world's four
// kingdoms by `sort` (two open with their pictures, "hollowdeep" locked with no thumbnail on the
// server, "sunreach" the locked tier 2), compared with a stored picture (VESS_UPDATE_GOLDEN=1 writes
// it again after a deliberate change; look at it before committing it).
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/TextLookup.h"
#include "backend/VO/UnlockedItemVO.h"
#include "gallerysupport/QuestSeed.h"
#include "platform/display/Sprite.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/Renderer.h"
#include "r51core/managers/I18nManager.h"
#include "support/GoldenPicture.h"
#include "support/PixelCompare.h"
#include "vess/crafts/ui/views/CraftKingdomPageViewShared.h"
#include "vess/crafts/ui/views/KingdomTypeTile.h"
#include "vess/managers/UserUnlocksManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/ui/base/HTileSheet.h"
#include "vess/ui/popups/PopupScreenshotFixture.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"

namespace {

using r51core::assets::WaitingForAssetsSprite;
using vess::crafts::ui::views::CraftKingdomPageView;
using vess::crafts::ui::views::KingdomTypeTile;

// The four tiles are checked as one picture, so whatever feeds them (texts, kingdom rows, unlocks
// and the current city) is set in SetUp before the page is created.
class CraftKingdomPageScreenshotTest : public popuptest::PopupScreenshotFixture {
protected:
    void SetUp() override {
        PopupScreenshotFixture::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function. Without this
        // check the lines below would go on to use a server that may not have been started.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        // The generated world's English texts, as the game reads them, the records' titles too.
        r51core::managers::I18nManager::instance().parse(
            readFile(cdn_->content() / "catalog/xml/en_us/text_manager_server.xml"));
        // setProvider hands back the provider it replaces, which is kept for TearDown. The new one
        // asks the text manager at each lookup, so the records' titles come from the texts parsed
        // above.
        previousTexts_ =
            backend::VO::TextLookup::setProvider([](const std::string& key, const std::string& group) {
                return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, group);
            });
        questtest::prepareStaticData();
        std::vector<std::shared_ptr<backend::VO::IslandTypeVO>> rows;
        // The rows are deliberately not in `sort` order. Of the five, "davave" gets no tile, and
        // the rest should appear as qel (1), duskfen (2), hollowdeep (9) and sunreach (10);
        // compared as text, 10 would come before 2.
        for (const auto& [key, tier, sort, open] :
             std::vector<std::tuple<const char*, int, int, bool>>{{"davave", 1, 0, true},
                                                                  {"sunreach", 2, 10, false},
                                                                  {"qel", 1, 1, true},
                                                                  {"hollowdeep", 1, 9, false},
                                                                  {"duskfen", 1, 2, true}}) {
            auto island = std::make_shared<backend::VO::IslandTypeVO>();
            island->key = key;
            island->tier = tier;
            island->sort = sort;
            rows.push_back(island);
            // A kingdom is open through an unlock record of its own and not through a field of its
            // row, so the locked ones simply get none.
            if (open) {
                auto unlock = std::make_shared<backend::VO::UnlockedItemVO>();
                unlock->item_type_enum_id = KingdomTypeTile::ISLAND_UNLOCK_TYPE;
                unlock->item_type_key = key;
                vess::managers::UserUnlocksManager::instance().addUnlocks({unlock});
            }
        }
        questtest::putTable("IslandTypeVO", rows);
        vess::managers::islands::UserIslandManager::instance().setCurrentCityId(7);
    }
    void TearDown() override {
        // The provider is global and would otherwise outlive this test.
        backend::VO::TextLookup::setProvider(previousTexts_);
        r51core::managers::I18nManager::instance().reset();
        PopupScreenshotFixture::TearDown();
    }
    backend::VO::TextLookup::Provider previousTexts_;
};

TEST_F(CraftKingdomPageScreenshotTest, FourKingdomsOpenLockedAndOneWithoutItsPicture) {
    auto holder = WaitingForAssetsSprite::create<vess::ui::popups::PopupPageHolderView>();
    auto page = std::dynamic_pointer_cast<CraftKingdomPageView>(
        holder->showSubViewByClass(vess::ui::popups::history::SubviewClass::of<CraftKingdomPageView>()));
    ASSERT_TRUE(page);
    auto drawn = [&] {
        // The item count is checked first, since a sheet with no tiles yet would pass the loop's
        // conditions too early.
        if (!holder->isAllReady() || !page->tileSheet() || page->tileSheet()->numItems() != 4) {
            return false;
        }
        for (int i = 0; i < 4; ++i) {
            auto t = page->tileSheet()->getTileAt(i);
            auto tile = t ? std::dynamic_pointer_cast<KingdomTypeTile>(t->sprite()) : nullptr;
            // A tile drops its loader when its picture arrives and also when the load is given up.
            // Waiting for the picture itself would never end for "hollowdeep".
            if (!tile || !tile->tileClip() || tile->loader()) {
                return false;
            }
        }
        return true;
    };
    ASSERT_TRUE(runUntil(drawn)) << "the art or the tiles' pictures never came";
    // One more frame lets the last tile's change reach the layout before the drawing.
    frame();

    // The holder is drawn under a root of its own at half scale, so the stored picture depends on
    // this factor as well.
    auto root = std::make_shared<platform::Sprite>();
    root->setScaleX(0.5);
    root->setScaleY(0.5);
    root->addChild(holder);
    platform::render::DisplayRenderer display(*renderer_);
    display.renderFrame(*root, 0x406080);
    auto shot = renderer_->readFrame();
    const auto golden =
        std::filesystem::path(VESS_TESTS_DIR) / "vess/crafts/ui/views/golden/kingdom_page.png";
    // The last argument is a hundredth of the picture's pixels, 4800 for one of 800 by 600, so the
    // allowance grows with the size. EXPECT lets the test go on to dispose the holder after a
    // mismatch.
    EXPECT_TRUE(testsupport::matchesPicture(shot, golden, 8, shot.width * shot.height / 100));
    holder->dispose();
}

} // namespace
