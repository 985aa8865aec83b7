// A reward's bottle flying from a find into the scene HUD's ink pot, on the generated HUD art and a
// served bottle picture, with the game's layer stacks; "ink_red" is the one known item type.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PngWriter.h"
#include "backend/VO/TransactionItemTypeVO.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/gpu/Sprite.h"
#include "r51core/ui/layering/Layer.h"
#include "vess/HOG/ui/hud/HogHuDUI.h"
#include "vess/HOG/ui/hud/HogInkPot.h"
#include "vess/HOG/ui/hud/SceneHudFixture.h"
#include "vess/datatypes/VOEnum.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/managers/hog/HogLootRewardController.h"
#include "vess/ui/LayerEnum.h"

namespace {

using vess::HOG::ui::hud::HogHuDUI;
using vess::managers::hog::HogLootRewardController;

// Calls neither callback, so no static data arrives from files and the registry holds only what
// the test puts in.
class NoFiles : public vess::managers::util::IStaticDataFileLoader {
public:
    void load(const std::string&, int, Loaded, Failed) override {}
};

class LootFlight : public scenehudtest::SceneHudFixture {
protected:
    void SetUp() override {
        SceneHudFixture::SetUp();
        auto& registry = vess::managers::VessXmlStaticDataManager::instance();
        // Set before initialize(), so that the registry never turns to another loader.
        registry.setLoader(std::make_shared<NoFiles>());
        registry.initialize([] {});
        // The one item type the game knows in these tests. A reward whose key has no such row must
        // show no flight.
        auto item = std::make_shared<backend::VO::TransactionItemTypeVO>();
        item->key = "ink_red";
        item->item_type = "material";
        auto rows = std::make_shared<vess::managers::VessXmlStaticDataManager::RecordList>();
        rows->push_back(item);
        (*registry.staticData())[std::string(vess::datatypes::VOEnum::TRANSACTION_ITEM_TYPE)] = rows;
        vess::managers::ItemTransactionManager::instance().initialize();
        // With no file load to announce the rows, the listeners are called by hand, after the row
        // is in place and the item manager is set up.
        registry.callListeners(vess::datatypes::VOEnum::TRANSACTION_ITEM_TYPE);

        const auto png = contentgen::encodePng(contentgen::drawPlaceholder("ink_red", 48, 48));
        auto bottle = platform::net::FakeHttpResponse::ok(std::string(png.begin(), png.end()));
        // The delay is part of the timing below: a flight starts about 100 ms after it was asked
        // for, once its picture is in.
        bottle.delayMs = 100;
        http->serve(bottleUrl("ink_red"), bottle);

        serveHud();
        startQueue();
        // The layers must stand before the HUD is made, because the HUD goes onto the HUD layer,
        // where the flights are later counted beside it.
        stage->addChild(displayRoot);
        vess::ui::LayerEnum::initialize(nullptr);
        vess::ui::LayerEnum::initializeStage3D(gpuRoot);
        vess::ui::LayerEnum::stackLayers(displayRoot, gpuRoot);
        hud = HogHuDUI::make(info(), nullptr);
        pump(800);
        // The flights need the pot as their target. A failure here keeps the test body from
        // running.
        ASSERT_TRUE(hud->inkPot()->pot());
    }
    void TearDown() override {
        // The controller goes first, so none of its flights is left when the HUD and the managers
        // are taken down.
        loot.reset();
        if (hud) {
            hud->dispose();
        }
        vess::managers::ItemTransactionManager::instance().reset();
        vess::managers::VessXmlStaticDataManager::instance().setLoader(nullptr);
        SceneHudFixture::TearDown();
    }
    static vess::HOG::ui::hud::SceneTopHudInfo info() {
        vess::HOG::ui::hud::SceneTopHudInfo i;
        i.sceneName = "attic";
        i.totalItems = 2;
        return i;
    }
    // Builds the address through the asset catalog, which fills in the $...$ parts, so the picture
    // is served where the game will ask for it.
    static std::string bottleUrl(const std::string& key) {
        return r51core::assets::AssetsCatalog::instance().getAssetURL(
            *vess::datatypes::VessAssetDescriptorEnum::makeDescriptorForImageLoad(
                "$CATALOG$/img/materials/$UISCALE$/" + key + ".jxr", true));
    }
    // One reward on the first of two finds.
    void rewardFirstFind(const std::string& key) {
        auto reward = std::make_shared<backend::VO::SceneRewardVO>();
        reward->rewardTypeKey = key;
        const HogLootRewardController::RewardList rewards{reward};
        // Two finds and one reward: the first find drops it and the second has nothing to drop.
        loot->initLootRewardData(2, &rewards);
    }
    // The flying bottles on the HUD layer: every component but the HUD's own.
    [[nodiscard]] std::size_t flightsOnLayer() const {
        std::size_t n = 0;
        for (const auto& c : vess::ui::LayerEnum::hudLayer()->components()) {
            // Once a test has let go of its HUD, the pointer is null and each component left on
            // the layer counts as a flight.
            n += c.get() != hud.get() ? 1 : 0;
        }
        return n;
    }
    [[nodiscard]] std::size_t bottleRequests(const std::string& key) const {
        std::size_t n = 0;
        for (const auto& r : http->requests()) {
            n += r.url.find(key) != std::string::npos ? 1 : 0;
        }
        return n;
    }

    std::shared_ptr<platform::Sprite> displayRoot = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::gpu::Sprite> gpuRoot = std::make_shared<platform::gpu::Sprite>();
    std::unique_ptr<HogLootRewardController> loot = std::make_unique<HogLootRewardController>();
    std::shared_ptr<HogHuDUI> hud;
};

TEST_F(LootFlight, TheBottleFliesFromTheFindIntoThePotAndItsFlightLeavesTheHudLayer) {
    rewardFirstFind("ink_red");
    // True means that a flight was accepted, not that it is visible: the picture is still loading
    // at this point.
    EXPECT_TRUE(loot->showLootRwdAnimation(1, {100, 200}, hud->inkPot()));
    pump(150);
    ASSERT_EQ(flightsOnLayer(), 1U);
    const auto& pot = *hud->inkPot();
    EXPECT_TRUE(pot.pot()->visible()) << "the pot slides in with the flight";
    // The flight joined the layer after the HUD, so it is the last component.
    const auto& flying = vess::ui::LayerEnum::hudLayer()->components().back()->display();
    ASSERT_TRUE(flying);
    // 50 ms into a 1 s flight from (100, 200) towards the pot's centre, less its width (it slides
    // in meanwhile): (972 + 60 - 14.4 - 120, 192 + 70 - 14.4).
    EXPECT_NEAR(flying->x(), 100 + 0.05 * (897.6 - 100), 10);
    // After 5% of the way the bottle should be near (139.9, 202.4). At almost 800 pixels a second,
    // the margin of 10 allows for about 12 ms of frame timing in x.
    EXPECT_NEAR(flying->y(), 200 + 0.05 * (247.6 - 200), 10);
    EXPECT_NEAR(flying->width(), 48 * HogLootRewardController::BOTTLE_SCALE, 1e-6);
    // Now 1150 ms have passed, beyond the 100 ms of loading and the 1 s flight, so the flight is
    // gone and a bottle stands in the pot instead.
    pump(1000);
    EXPECT_EQ(flightsOnLayer(), 0U);
    EXPECT_EQ(loot->flightsInAir(), 0U);
    auto bottle = pot.getChildByName(vess::HOG::ui::hud::HogInkPot::BOTTLE);
    ASSERT_TRUE(bottle);
    // The bottle's centre is compared with the pot's, as its x alone would depend on its width.
    EXPECT_NEAR(bottle->x() + bottle->width() / 2, pot.width() / 2, 1);
    // The second find drops nothing.
    EXPECT_FALSE(loot->showLootRwdAnimation(2, {100, 200}, hud->inkPot()));
}

TEST_F(LootFlight, WithTheHudGoneMidFlightNoBottleLandsAndTheFlightIsTakenOffTheLayer) {
    rewardFirstFind("ink_red");
    ASSERT_TRUE(loot->showLootRwdAnimation(1, {100, 200}, hud->inkPot()));
    // About 400 ms into the flight, so the HUD goes while the bottle is in the air.
    pump(500);
    ASSERT_EQ(flightsOnLayer(), 1U);
    // An owning copy keeps the pot alive after its HUD, so the last check can look into it for a
    // landed bottle.
    auto pot = hud->inkPot();
    hud->dispose();
    hud.reset();
    pump(1000);
    EXPECT_EQ(flightsOnLayer(), 0U);
    EXPECT_EQ(loot->flightsInAir(), 0U);
    EXPECT_FALSE(pot->getChildByName(vess::HOG::ui::hud::HogInkPot::BOTTLE));
}

TEST_F(LootFlight, WithTheHudGoneBeforeThePictureArrivesNothingFlies) {
    rewardFirstFind("ink_red");
    // Accepted, because the HUD is still there. It is disposed before the 100 ms of loading are
    // over, so the arriving picture must find that it has no target and start nothing.
    ASSERT_TRUE(loot->showLootRwdAnimation(1, {100, 200}, hud->inkPot()));
    hud->dispose();
    hud.reset();
    pump(1500);
    EXPECT_EQ(flightsOnLayer(), 0U);
    EXPECT_EQ(loot->flightsInAir(), 0U);
}

TEST_F(LootFlight, AKeyThatIsNoPlainKnownItemKeyShowsNoFlightAndLoadsNothing) {
    // The first four are not plain keys: a path, a space, a file ending and an empty key.
    // "ink_blue" is well formed but has no row among the item types.
    for (const std::string key : {"../../config", "ink red", "ink_red.jxr", "", "ink_blue"}) {
        SCOPED_TRACE(key);
        rewardFirstFind(key);
        EXPECT_FALSE(loot->showLootRwdAnimation(1, {100, 200}, hud->inkPot()));
        // Longer than the picture's 100 ms delay, so a flight started by mistake would show by
        // now.
        pump(300);
        EXPECT_EQ(flightsOnLayer(), 0U);
        EXPECT_EQ(loot->flightsInAir(), 0U);
    }
    // The key is refused before an address is built from it, so no request may carry it.
    EXPECT_EQ(bottleRequests("config"), 0U);
    EXPECT_EQ(bottleRequests("ink_blue"), 0U);
    // A known key gives the path with the catalog's placeholders still in it; they are filled in
    // only when the address is made.
    EXPECT_EQ(HogLootRewardController::bottleImagePath("ink_red"),
              std::optional<std::string>("$CATALOG$/img/materials/$UISCALE$/ink_red.jxr"));
}

} // namespace
