// The workshop header's inventory button in the real workshop: a tap plays its sound and shows the
// inventory in the workshop's shell, where the header knows the page for the inventory; the bounce
// down and back; a collected craft flies into the button, which bounces half a second after the
// flight starts toward it, and a button disposed mid-flight ends the flight and bounces nothing.
#include "vess/crafts/inventory/ui/components/InventoryButton.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/gpu/Juggler.h"
#include "vess/crafts/inventory/ui/views/InventoryPopupView.h"
#include "vess/crafts/ui/CraftViewTypeEnum.h"
#include "vess/crafts/ui/components/WorkshopHeaderFixture.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/popups/FullScreenPopupPageHolder.h"
#include "vess/ui/popups/views/base/PopupPageHolderView.h"
#include "vess/ui/popups/views/components/WorkshopPopupHeader.h"

namespace crafttilestest {
namespace {

using vess::crafts::inventory::ui::InventoryButton;
using vess::crafts::inventory::ui::InventoryPopupView;
using vess::ui::popups::WorkshopPopupHeader;

constexpr const char* INVENTORY_SOUND = "$CATALOG$/sounds/UI/BV_UI_OpenInventory.mp3";

class InventoryButtonTest : public WorkshopHeaderFixture {
protected:
    void SetUp() override {
        WorkshopHeaderFixture::SetUp();
        const auto sound = r51core::assets::AssetsCatalog::instance().getAssetURL(
            *r51core::assets::AssetDescriptor::makeAssetDescriptor(INVENTORY_SOUND));
        http->serve(sound, platform::net::FakeHttpResponse::ok("ID3 tone"));
    }
    // The workshop's inventory button, its art in.
    std::shared_ptr<InventoryButton> button() {
        const auto shell = views.activePopup();
        auto bar = shell ? std::dynamic_pointer_cast<WorkshopPopupHeader>(shell->view()->header()) : nullptr;
        EXPECT_TRUE(bar) << "a workshop page under the workshop's header";
        std::shared_ptr<InventoryButton> found;
        if (bar) {
            EXPECT_TRUE(pumpUntil([&] {
                validate();
                found = std::dynamic_pointer_cast<InventoryButton>(bar->rightButton());
                return found && found->isAllReady() && found->button() && found->stage() != nullptr;
            }));
        }
        return found;
    }
    static void turn(double seconds) { vess::ui::ToolkitJuggler::instance().advanceTime(seconds); }
};

TEST_F(InventoryButtonTest, ATapPlaysItsSoundAndShowsTheInventoryInTheWorkshopsShell) {
    ASSERT_TRUE(views.showCraftingPopup());
    const auto shell = views.activePopup();
    const auto inventory = button();
    ASSERT_TRUE(inventory);
    EXPECT_EQ(inventory->name(), "InventoryBtn");
    ASSERT_TRUE(pumpUntil([] {
        auto sound = vess::audio::AudioManager::instance().getAudioObject(INVENTORY_SOUND, "sound");
        return sound && sound->IsReady();
    }));
    click(*inventory->button());
    EXPECT_EQ(plays(INVENTORY_SOUND), 1);
    ASSERT_EQ(views.activePopup(), shell) << "the same shell";
    const auto page = std::dynamic_pointer_cast<InventoryPopupView>(shell->view()->subView());
    ASSERT_TRUE(page);
    const auto kind = vess::crafts::ui::CraftWorkshopHeader::pageKind(*page);
    EXPECT_TRUE(kind.inventory);
    EXPECT_FALSE(kind.workshop);
    EXPECT_FALSE(page->allowCaching);
}

TEST_F(InventoryButtonTest, TheBounceGoesDownAndBack) {
    ASSERT_TRUE(views.showCraftingPopup());
    const auto inventory = button();
    ASSERT_TRUE(inventory);
    const auto& art = inventory->button();
    inventory->animate();
    EXPECT_TRUE(inventory->isBouncing());
    turn(InventoryButton::BOUNCE_TIME);
    EXPECT_DOUBLE_EQ(art->y(), InventoryButton::BOUNCE_DEPTH);
    turn(InventoryButton::BOUNCE_TIME);
    EXPECT_DOUBLE_EQ(art->y(), 0);
    EXPECT_FALSE(inventory->isBouncing());
}

// The copy lands on the button's (20, 50) and the button bounces half a second after the flight
// starts toward it; a second flight cut short by the button's disposal leaves nothing behind.
TEST_F(InventoryButtonTest, ACollectedCraftFliesIntoTheButtonWhichBouncesAndADisposalMidFlightIsSafe) {
    vess::ui::LayerEnum::initialize(nullptr);
    layerManager.addLayer(vess::ui::LayerEnum::popupTooltipLayer());
    auto thumb =
        std::make_shared<platform::Bitmap>(std::make_shared<platform::BitmapData>(60, 60, true, 0xFF3366AA));
    thumb->setX(300);
    thumb->setY(300);
    stage->addChild(thumb);
    ASSERT_TRUE(views.showCraftingPopup());
    const auto inventory = button();
    ASSERT_TRUE(inventory);
    views.showCollectCraftAnimation(thumb, "", "", false);
    const auto copy = views.flyingCopy();
    ASSERT_TRUE(copy);
    platform::DisplayObjectContainer* layerOfCopy = copy->parent();
    ASSERT_TRUE(layerOfCopy);
    turn(vess::crafts::ui::CraftViewManager::POP_TIME);
    turn(vess::crafts::ui::CraftViewManager::SHRINK_TIME);
    EXPECT_FALSE(inventory->isBouncing());
    pump(600);
    EXPECT_TRUE(inventory->isBouncing()) << "half a second into the flight";
    turn(vess::crafts::ui::CraftViewManager::FLY_TIME);
    const auto target = layerOfCopy->globalToLocal(inventory->localToGlobal(platform::Point(20, 50)));
    EXPECT_NEAR(copy->x(), target.x, 0.5);
    EXPECT_NEAR(copy->y(), target.y, 0.5);
    EXPECT_EQ(views.flyingCopy(), nullptr);

    views.showCollectCraftAnimation(thumb, "", "", false);
    ASSERT_TRUE(views.flyingCopy());
    turn(vess::crafts::ui::CraftViewManager::POP_TIME + vess::crafts::ui::CraftViewManager::SHRINK_TIME +
         0.1);
    inventory->dispose();
    EXPECT_EQ(views.flyingCopy(), nullptr) << "the flight ends with the button";
    pump(1000);
    turn(1);
    EXPECT_FALSE(inventory->isBouncing());
}

} // namespace
} // namespace crafttilestest
