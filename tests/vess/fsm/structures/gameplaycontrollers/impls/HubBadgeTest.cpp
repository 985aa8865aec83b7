// The hub button's badge from the hub island manager: the hub's buildings whose score reaches a
// level above their own, and the social scene once the meter can play it; and the flag the HUD's
// hub button shows on its generated art.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AssetFiles.h"
#include "ClipLibraryWriter.h"
#include "backend/VO/DavaveBuildingVO.h"
#include "platform/display/Stage.h"
#include "platform/storage/FileStore.h"
#include "platform/text/TextField.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/assets/AssetsContentManager.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"
#include "r51core/device/StageReference.h"
#include "support/net/FakeHttpTransport.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/fsm/structures/gameplaycontrollers/HubFixture.h"
#include "vess/ui/components/hud/ToDavaveButton.h"

namespace hubtest {
namespace {

class HubBadge : public HubFixture {
protected:
    // Every hub building at level 1; ranges per building.
    void putHub(const std::vector<std::pair<std::string, std::string>>& ranges) {
        putWorld();
        std::vector<std::shared_ptr<backend::VO::StructureBaseTypeVO>> bases = {
            islandtest::base("mill", "qel", "normal", 2), islandtest::base("barn", "qel", "normal", 1),
            islandtest::base("tower", "coldmere", "normal", 1),
            islandtest::base("gate", "coldmere", "normal", 2),
            islandtest::base("hero", "qel", "character", 3)};
        auto levels = worldLevels();
        for (const auto& [key, range] : ranges) {
            bases.push_back(islandtest::base(key, "davave"));
            if (key != "davave_house") {
                levels.push_back(islandtest::level(key, 1));
            }
        }
        putTable("StructureBaseTypeVO", bases);
        putTable("StructureTypeVO", levels);
        staticData.initialize();
        std::vector<Value> structures;
        std::uint32_t id = 1;
        for (const auto& [key, range] : ranges) {
            structures.push_back(islandtest::structure(id++, key + "_1"));
        }
        startWith(structures, unlocked({"davave", "qel", "coldmere"}));
        std::vector<std::shared_ptr<backend::VO::DavaveBuildingVO>> rows;
        for (const auto& [key, range] : ranges) {
            auto row = std::make_shared<backend::VO::DavaveBuildingVO>();
            row->structure_base_key = key;
            row->threshold_range = range;
            rows.push_back(row);
        }
        hub->manager.onBuildingRows(rows);
    }
    static std::shared_ptr<backend::VO::DavaveBuildingVO> row(const std::string& key,
                                                              const std::string& range) {
        auto r = std::make_shared<backend::VO::DavaveBuildingVO>();
        r->structure_base_key = key;
        r->threshold_range = range;
        return r;
    }
};

// The HUD's hub button on the library the content generator writes for it, served from a CDN
// through the catalogue, on a stage of its own.
class HubButtonFlag : public HubBadge {
protected:
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(960, 640);
    std::shared_ptr<vess::ui::components::hud::ToDavaveButton> button;

    void TearDown() override {
        if (button) {
            button->dispose();
        }
        r51core::device::StageReference::setStage(nullptr);
        r51core::assets::AssetsContentManager::instance().deactivate();
        HubBadge::TearDown();
    }
    void makeButton() {
        setFlashVars({{"cdnURL", Value("http://cdn0.example.test/content")},
                      {"cdnCount", Value(1)},
                      {"appLocale", Value("en_us")}});
        auto& catalog = r51core::assets::AssetsCatalog::instance();
        catalog.reset();
        catalog.uiScaleString = "1x";
        catalog.scaleString = "1x";
        catalog.initialize();
        auto& loader = r51core::assets::AssetsLoaderManager::instance();
        loader.reset();
        loader.initialize([](const r51core::assets::IAssetDescriptor& ad) {
            return r51core::assets::AssetsCatalog::instance().getAssetURL(ad);
        });
        r51core::device::StageReference::setStage(stage.get());
        stage->setFrameRate(60);
        r51core::assets::AssetsContentManager::instance().activate(true);
        const auto ad = vess::datatypes::VessAssetDescriptorEnum::toDavaveButton();
        const auto files =
            contentgen::assetFilesOf(vess::datatypes::VessAssetDescriptorEnum::contentManifest());
        std::string file = contentgen::contentPath(ad->assetID());
        if (file.size() < 5 || file.compare(file.size() - 5, 5, ".clip") != 0) {
            file += ".clip";
        }
        bool served = false;
        for (const auto& lib : files.libraries) {
            if (lib.spec.file == file) {
                const auto bytes = contentgen::writeClipLibrary(lib.spec);
                http->serve(catalog.getAssetURL(*ad),
                            platform::net::FakeHttpResponse::ok(std::string(bytes.begin(), bytes.end())));
                served = true;
            }
        }
        ASSERT_TRUE(served) << "the generator writes the hub button's art";
        button = vess::ui::UIComponentSprite::create<vess::ui::components::hud::ToDavaveButton>();
        stage->addChild(button);
        auto& store = platform::FileStore::instance();
        for (int step = 0; step < 300 && !button->isAllReady(); ++step) {
            time.advance(10);
            for (int i = 0; i < 100 && store.hasPendingWork(); ++i) {
                store.waitForWorker();
                time.advance(0);
            }
        }
        ASSERT_TRUE(button->isAllReady());
        ASSERT_TRUE(button->noticeFlag()) << "the art has its \"notice_flag\"";
    }
    // The flag's number, "" while the flag is hidden.
    [[nodiscard]] std::string flag() const {
        if (!button->noticeFlag()->visible()) {
            return "";
        }
        const auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(button->noticeFlag());
        const auto count =
            holder ? std::dynamic_pointer_cast<platform::TextField>(holder->getChildByName("tf_num"))
                   : nullptr;
        return count ? count->text() : "?";
    }
    // The ink held, announced as the hub sync announces the meter's starting ink.
    void inkArrives(double amount) {
        holdInk(amount);
        hub->manager.socialMeterController()->setInitialInk(0);
    }
};

TEST_F(HubBadge, ThreeReadyBuildingsAndTheFullMeterReadFour) {
    const std::string ranges = "0-1,1-10,10-30";
    putHub({{"davave_village", ranges}, {"davave_social", ranges}, {"davave_messages", ranges}});
    // The meter's levels come with the rules, which start the hub manager again: its rows come again.
    setMeter({{1, "silver*1"}, {4, "silver*2"}});
    auto& manager = hub->manager;
    manager.onBuildingRows(
        {row("davave_village", ranges), row("davave_social", ranges), row("davave_messages", ranges)});
    holdInk(0);
    // The registry reported the village's two kingdoms when they were unlocked: level 2 over 1.
    EXPECT_EQ(manager.getDavaveIslandUpdateCount(), 1);
    manager.upgradeDavaveIslandStructure("davave_social", 6); // the friends who helped and the default one
    manager.upgradeDavaveIslandStructure("davave_messages", 0);
    EXPECT_EQ(manager.getDavaveIslandUpdateCount(), 2) << "a score at the first low end is level 1";
    manager.upgradeDavaveIslandStructure("davave_messages", 1);
    EXPECT_EQ(manager.getDavaveIslandUpdateCount(), 3);
    holdInk(3);
    EXPECT_EQ(manager.getDavaveIslandUpdateCount(), 3) << "the meter is not full below its last level";
    holdInk(4);
    EXPECT_EQ(manager.getDavaveIslandUpdateCount(), 4);
}

TEST_F(HubBadge, ThreeReadyBuildingsAndAPlayableSocialSceneMakeFour) {
    const std::string ranges = "0-10,10-20,20-30";
    putHub({{"davave_village", "0-2,2-9"},
            {"davave_house", ranges},
            {"davave_social", ranges},
            {"davave_messages", ranges},
            {"davave_theater", ranges},
            {"davave_trophy", ranges}});
    auto& manager = hub->manager;
    struct Case {
        const char* key;
        std::int32_t score;
        bool ready;
    } cases[] = {
        {"davave_house", 15, true},    // level 2 reached, the building at 1
        {"davave_social", 9, false},   // still level 1
        {"davave_messages", 25, true}, // level 3
        {"davave_theater", 50, false}, // never
        {"davave_trophy", 50, false},  // never
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_FALSE(manager.checkIfUpgradeReady(c.key)) << "no score reported yet";
        manager.upgradeDavaveIslandStructure(c.key, c.score);
        EXPECT_EQ(manager.checkIfUpgradeReady(c.key), c.ready);
    }
    // The village's score is the registry's count of unlocked islands besides the hub (2, level 2),
    // read again at every check: a stale report of 0 does not hold it back.
    manager.upgradeDavaveIslandStructure("davave_village", 0);
    EXPECT_TRUE(manager.checkIfUpgradeReady("davave_village"));
    EXPECT_FALSE(manager.checkIfUpgradeReady("davave_zeppelin")) << "no data row";
    EXPECT_EQ(manager.getDavaveIslandUpdateCount(), 3);

    // The social scene: one meter level at 2 ink.
    setMeter({{2, "silver*1"}});
    manager.onBuildingRows({[] {
        auto row = std::make_shared<backend::VO::DavaveBuildingVO>();
        row->structure_base_key = "davave_house";
        row->threshold_range = "0-10,10-20,20-30";
        return row;
    }()});
    EXPECT_EQ(manager.getDavaveIslandUpdateCount(), 1) << "the restart dropped the other rows";
    holdInk(2);
    EXPECT_EQ(manager.getDavaveIslandUpdateCount(), 2);

    // The upgrade tiles: every scored building, ranked by the hub's order, the village recounted.
    const auto tiles = manager.getDavaveStructureUpgradeData();
    ASSERT_EQ(tiles.size(), 6U);
    for (const auto& tile : tiles) {
        SCOPED_TRACE(tile.structureKey);
        EXPECT_EQ(tile.structureURL,
                  "$CATALOG$/img/davave_buildings/$UISCALE$/" + tile.structureKey + ".jxr");
        if (tile.structureKey == "davave_village") {
            EXPECT_EQ(tile.rank, 0);
            EXPECT_EQ(tile.stuctureScore, 2);
        }
        if (tile.structureKey == "davave_trophy") {
            EXPECT_EQ(tile.rank, 5);
        }
    }
    EXPECT_EQ(manager.score("davave_village"), 2) << "stored back";
}

TEST_F(HubButtonFlag, ThreeReadyBuildingsAndAFullMeterShowFourOnTheHubButton) {
    const std::string ranges = "0-1,1-10,10-30";
    putHub({{"davave_village", ranges}, {"davave_social", ranges}, {"davave_messages", ranges}});
    setMeter({{50, "silver*50"}, {100, "silver*60"}, {150, "silver*200"}});
    auto& manager = hub->manager;
    manager.onBuildingRows(
        {row("davave_village", ranges), row("davave_social", ranges), row("davave_messages", ranges)});
    holdInk(0);
    makeButton();
    if (HasFatalFailure()) {
        return;
    }
    button->setButtonVisible(true);
    EXPECT_EQ(flag(), "1") << "the village: two kingdoms unlocked";
    // Each score the hub hears of recounts the flag ("upgrade_event").
    manager.upgradeDavaveIslandStructure("davave_social", 6);
    EXPECT_EQ(flag(), "2");
    manager.upgradeDavaveIslandStructure("davave_messages", 1);
    EXPECT_EQ(flag(), "3");
    // The meter's ink recounts it too ("social_ink_update_event"): only a full meter counts.
    inkArrives(149);
    EXPECT_EQ(flag(), "3");
    inkArrives(150);
    EXPECT_EQ(flag(), "4");

    // A hidden button keeps its flag until it shows again.
    button->setButtonVisible(false);
    inkArrives(20);
    EXPECT_EQ(flag(), "4") << "not recounted while hidden";
    button->setButtonVisible(true);
    EXPECT_EQ(flag(), "3");
    manager.upgradeDavaveIslandStructure("davave_social", 0);
    manager.upgradeDavaveIslandStructure("davave_messages", 0);
    EXPECT_EQ(flag(), "1");
}

} // namespace
} // namespace hubtest
