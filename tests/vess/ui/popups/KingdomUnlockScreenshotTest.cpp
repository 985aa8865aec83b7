// The two kingdom unlock views drawn from the art the content generator writes, downloaded from the
// local game server's CDN: tier 1 with the kingdom's item held ("UNLOCK") and tier 2 without it
// (unlock-now with its price, centred); compared with stored pictures (VESS_UPDATE_GOLDEN=1 writes
// them again after a deliberate change; look at them before committing them).
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/TextLookup.h"
#include "gallerysupport/QuestSeed.h"
#include "platform/display/Sprite.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/Renderer.h"
#include "r51core/managers/I18nManager.h"
#include "support/GoldenPicture.h"
#include "support/PixelCompare.h"
#include "vess/managers/UserInventoryManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/ui/popups/PopupScreenshotFixture.h"
#include "vess/ui/popups/components/KingdomPreview.h"
#include "vess/ui/popups/views/T1UnlockView.h"
#include "vess/ui/popups/views/T2UnlockView.h"

namespace {

using r51core::assets::WaitingForAssetsSprite;
using vess::ui::popups::TierUnlockViewBase;

// Both kingdoms ask for the same material, amber, with a cash cost of 4. The two stored pictures
// can therefore differ only by the kingdom's key, its tier, the view class and what the inventory
// holds.
std::shared_ptr<backend::VO::IslandTypeVO> kingdom(const std::string& key, int tier) {
    auto i = std::make_shared<backend::VO::IslandTypeVO>();
    i->key = key;
    i->asset_key = key;
    i->tier = tier;
    auto m = std::make_shared<backend::VO::MaterialTypeVO>();
    m->key = "amber";
    m->image_path = "amber";
    m->real_cash_cost = "4";
    i->requirement = m;
    return i;
}

class KingdomUnlockScreenshotTest : public popuptest::PopupScreenshotFixture {
protected:
    void SetUp() override {
        PopupScreenshotFixture::SetUp();
        // A skip or fatal failure inside the base SetUp ends only that function, not this one.
        // Without this check the lines below would go on to use cdn_ and the managers for a test
        // that can't run.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        // The generated world's English texts, as the game reads them.
        r51core::managers::I18nManager::instance().parse(
            readFile(cdn_->content() / "catalog/xml/en_us/text_manager_server.xml"));
        // The records' titles through the text store, as the game root wires them.
        previousTexts_ =
            backend::VO::TextLookup::setProvider([](const std::string& key, const std::string& group) {
                return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, group);
            });
        questtest::seedQuests({}, {}, {});
        // The keys must match the ones the tests hand to the views: "qel" is the tier 1 record,
        // "sunreach" the tier 2 one.
        questtest::putTable("IslandTypeVO", std::vector<std::shared_ptr<backend::VO::IslandTypeVO>>{
                                                kingdom("qel", 1), kingdom("sunreach", 2)});
        vess::managers::islands::UserIslandManager::instance().setCurrentCityId(7);
        vess::managers::UserInventoryManager::instance().initialize();
    }
    void TearDown() override {
        backend::VO::TextLookup::setProvider(previousTexts_);
        r51core::managers::I18nManager::instance().reset();
        PopupScreenshotFixture::TearDown();
    }
    backend::VO::TextLookup::Provider previousTexts_;
    // Returns void because the ASSERT macros need it. A failed wait leaves only this function, so
    // each test calls it last.
    void shoot(const std::shared_ptr<TierUnlockViewBase>& view, const char* picture) {
        // The view's own readiness is not taken to cover the kingdom preview, so the wait also
        // needs the preview's loader to be gone.
        ASSERT_TRUE(runUntil([&] { return view->isAllReady() && !view->kingdomPreview()->loader(); }))
            << "the art never came";
        ASSERT_TRUE(popups->refreshes.empty()) << "the art is complete";
        frame();
        // The half scale sits on a fresh root, so the view keeps its own scale and the stored
        // pictures show it at half size.
        auto root = std::make_shared<platform::Sprite>();
        root->setScaleX(0.5);
        root->setScaleY(0.5);
        root->addChild(view);
        platform::render::DisplayRenderer display(*renderer_);
        display.renderFrame(*root, 0x406080);
        auto shot = renderer_->readFrame();
        const auto golden = std::filesystem::path(VESS_TESTS_DIR) / "vess/ui/popups/golden" / picture;
        // The last argument is a hundredth of the shot's pixel count, so it grows with the
        // picture: 800 by 600 gives 4800. A mismatch is an EXPECT, which lets the dispose below
        // still run.
        EXPECT_TRUE(testsupport::matchesPicture(shot, golden, 8, shot.width * shot.height / 100));
        view->dispose();
    }
};

TEST_F(KingdomUnlockScreenshotTest, TierOneWithTheItemHeldOffersUnlock) {
    // The type key must equal the key kingdom() gives the requirement, and the item is added
    // before the view is created.
    platform::amf::Value item = platform::amf::Value::object();
    item.set("item_type", "material");
    item.set("item_type_key", "amber");
    item.set("amount", 1);
    vess::managers::UserInventoryManager::instance().addInventory(platform::amf::Value::array({item}));
    shoot(WaitingForAssetsSprite::create<vess::ui::popups::T1UnlockView>("qel"), "t1_unlock.png");
}

// Nothing is added to the inventory here, so the amber requirement stays unmet and the price comes
// from real_cash_cost.
TEST_F(KingdomUnlockScreenshotTest, TierTwoWithoutTheItemOffersUnlockNowForItsPrice) {
    shoot(WaitingForAssetsSprite::create<vess::ui::popups::T2UnlockView>("sunreach"), "t2_unlock.png");
}

} // namespace
