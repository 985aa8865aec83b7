// The results' final page (five rewards, eight rows with photos) and the scene selector
// with a glowing tile, on the art and pictures the content generator writes, fetched from the
// local game server's CDN and drawn by the GL ES renderer headless, against golden pictures.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ResultArt.h"
#include "SceneCompleteFixture.h"
#include "backend/GatewayFixture.h"
#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/SceneProgressVO.h"
#include "backend/VO/SceneResultVO.h"
#include "backend/VO/SceneRewardVO.h"
#include "backend/VO/SceneVO.h"
#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/TransactionItemTypeVO.h"
#include "backend/VO/UnlockedItemVO.h"
#include "backend/VO/VessValueObjects.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/codec/Xml.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/PixelImage.h"
#include "platform/render/RenderWindow.h"
#include "platform/render/Renderer.h"
#include "r51core/Game.h"
#include "r51core/assets/AssetDescriptor.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/assets/AssetsContentManager.h"
#include "r51core/assets/LocalCdnFixture.h"
#include "r51core/device/StageReference.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/popups/Transition.h"
#include "r51core/ui/layering/Layer.h"
#include "r51core/ui/layering/LayerManager.h"
#include "support/GoldenPicture.h"
#include "vess/HOG/ui/sceneComplete/FinishSceneRewardTile.h"
#include "vess/HOG/ui/sceneComplete/LeaderBoardTile.h"
#include "vess/HOG/ui/sceneComplete/SceneCompleRewardBox.h"
#include "vess/HOG/ui/sceneComplete/SceneCompletePopup.h"
#include "vess/crafts/ui/CraftTilesFixture.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/PromotionalEventDataManager.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/UserUnlocksManager.h"
#include "vess/managers/hog/HogFixture.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/ui/base/HTileSheet.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/base/VTileSheet.h"
#include "vess/ui/base/managers/UILayoutManager.h"
#include "vess/ui/popups/sceneSelector/SceneSelectorView.h"
#include "vess/ui/tiles/PlaySceneFlippableTile.h"

namespace {

// Whether a picture fetched over the network has come into `holder` (or a holder below it): a
// bitmap with its pixels. A picture still on its way is a bitmap without any, or none at all.
bool holdsPicture(const platform::DisplayObject* holder) {
    // A null holder, or one that is no container, casts to null; the loop is then skipped and the
    // answer is false. The holder itself is not examined, so passing a bitmap directly gives false
    // even when it has pixels.
    const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(holder);
    for (int i = 0; container && i < container->numChildren(); ++i) {
        const auto child = container->getChildAt(i);
        const auto* bitmap = dynamic_cast<const platform::Bitmap*>(child.get());
        // A bitmap still without pixels falls through to the recursive call, which returns false
        // for it, and the search goes on with the next sibling.
        if ((bitmap && bitmap->bitmapData()) || holdsPicture(child.get())) {
            return true;
        }
    }
    return false;
}

// The first display object named `name` at or below `from`.
std::shared_ptr<platform::DisplayObject> findNamed(const std::shared_ptr<platform::DisplayObject>& from,
                                                   const std::string& name) {
    // One return serves two cases: a null start gives null, and a match gives the object itself.
    // An object is tested before its children, and a child's whole subtree before the next
    // sibling, so "first" means depth-first order.
    if (!from || from->name() == name) {
        return from;
    }
    const auto* container = dynamic_cast<const platform::DisplayObjectContainer*>(from.get());
    for (int i = 0; container && i < container->numChildren(); ++i) {
        if (auto found = findNamed(container->getChildAt(i), name)) {
            return found;
        }
    }
    return nullptr;
}

using vess::HOG::ui::sceneComplete::SceneCompleteLeaderBoard;
using vess::HOG::ui::sceneComplete::SceneCompletePopup;

// The path is built from the tests' source directory, so the golden pictures are found whatever
// the working directory is.
std::filesystem::path golden(const char* name) {
    return std::filesystem::path(VESS_TESTS_DIR) / "vess" / "HOG" / "ui" / "sceneComplete" / "golden" / name;
}

// Puts a 960 by 640 stage with a popup queue on top of the local CDN, and fills the process-wide
// managers with the texts, materials and currencies the pages draw. Tests wait in real time until
// the fetched pictures are in, pump the clock for the animations, and then call shoot() for one
// frame to compare.
class ResultScreenshotTest : public assettest::LocalCdnFixture {
protected:
    void SetUp() override {
        LocalCdnFixture::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be checked here. Without this, the lines below would use a CDN that may not have come
        // up.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        // The recorder is installed as the popup front before anything loads, so that the tests
        // can check at the end that its refreshes stayed empty.
        backend::seams::SeamRegistry::instance().set<backend::seams::IPopupFront>(popups);
        vess::ui::UILayoutManager::instance().reset();
        vess::ui::ToolkitJuggler::reset();
        // The same 960 by 640 is used for the stage, in shoot() and for the golden pictures;
        // changing one means changing the others.
        r51core::Game::setAppWidth(960);
        r51core::Game::setAppHeight(640);
        r51core::assets::AssetsContentManager::instance().activate(true);
        // The stage is handed over as a raw pointer, while this fixture keeps the owning one.
        // TearDown clears the reference before the member is destroyed.
        r51core::device::StageReference::setStage(stage.get());
        stage->setFrameRate(60);
        stage->setColor(0xFFFFFF);
        stage->addChild(container);
        layerManager.addLayer(layer);
        // The layer is added to the layer manager, and its container to the stage, before the
        // queue gets it; popups would otherwise be displayed outside the tree that shoot()
        // renders.
        queue.initialize(layer, std::make_shared<r51core::popups::Transition>());
        // The downloaded catalogue, so that catalogue files are asked for under their revisions.
        std::ifstream in(cdn_->content() / cdn_->catalogPath(), std::ios::binary);
        const std::string catalogue((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        r51core::assets::AssetsCatalog::instance().addCatalogAssetsXml(platform::Xml::parse(catalogue));
        // Just the texts these two pages need. They are part of the golden pictures, so a changed
        // word here changes the drawn page.
        r51core::managers::I18nManager::instance().parse(
            "<texts><generic><ME>Me</ME><xp>XP</xp></generic><scene_text><ITEMS_FOUND>Items "
            "found</ITEMS_FOUND><DONE>Done</DONE><PLAY_AGAIN>Play again</PLAY_AGAIN>"
            "<FINAL_SCORE>Final score</FINAL_SCORE>"
            "</scene_text><scenes>"
            "<SCENE_SELECTOR_TITLE>Play a scene</SCENE_SELECTOR_TITLE>"
            "<SCENE_SELECTOR_DESC>Choose a kingdom, then a scene</SCENE_SELECTOR_DESC>"
            "<SCENE_SELECTOR_BTN_LABEL>Rewards</SCENE_SELECTOR_BTN_LABEL></scenes></texts>");
        std::vector<std::shared_ptr<backend::VO::MaterialTypeVO>> materials;
        // The key doubles as the image path, so a reward naming one of these materials leads to
        // the picture generated for it.
        for (const auto& key : contentgen::inkMaterials()) {
            auto m = std::make_shared<backend::VO::MaterialTypeVO>();
            m->key = key;
            m->image_path = key;
            m->inventory_category = "ink";
            materials.push_back(m);
        }
        vess::managers::MaterialManager::instance().onMaterialData(materials);
        // The row's reward items take the pictures of XP and silver from their transaction items.
        crafttilestest::rules({});
        std::vector<std::shared_ptr<backend::VO::TransactionItemTypeVO>> stats;
        for (const char* key : {"xp", "silver"}) {
            auto item = std::make_shared<backend::VO::TransactionItemTypeVO>();
            item->key = key;
            item->item_type = "server_stat";
            stats.push_back(item);
        }
        auto& registry = vess::managers::VessXmlStaticDataManager::instance();
        auto list = std::make_shared<vess::managers::VessXmlStaticDataManager::RecordList>();
        // The list is filled and stored under its type name before the transaction manager is
        // initialized below.
        list->assign(stats.begin(), stats.end());
        (*registry.staticData())["TransactionItemTypeVO"] = list;
        vess::managers::ItemTransactionManager::instance().initialize();
    }
    // GoogleTest calls this even when SetUp returned early, so nothing here may rely on the later
    // part of SetUp having run. The popups go first, while the managers and the stage they were
    // shown with are still in place.
    void TearDown() override {
        queue.killAll();
        vess::managers::MaterialManager::instance().reset();
        r51core::managers::I18nManager::instance().reset();
        vess::ui::ToolkitJuggler::reset();
        r51core::device::StageReference::setStage(nullptr);
        backend::seams::SeamRegistry::instance().restoreDefaults();
    }
    // Draws the stage as it stands into a headless window and returns the pixels. Window and
    // renderer live only for this call, so the frame is read back before they are destroyed.
    // Nothing here advances time: the caller has to pump until the animations have settled.
    platform::render::PixelImage shoot() {
        platform::render::RenderWindowOptions options;
        options.width = 960;
        options.height = 640;
        options.headless = true;
        options.resizable = false;
        // No waiting for a display refresh, as a single frame is drawn and read back.
        options.vsync = false;
        platform::render::RenderWindow window(options);
        platform::render::Renderer renderer(window);
        platform::render::DisplayRenderer display(renderer);
        display.renderStage(*stage);
        return renderer.readFrame();
    }

    std::shared_ptr<gatewaytest::RecordingPopups> popups = std::make_shared<gatewaytest::RecordingPopups>();
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(960, 640);
    std::shared_ptr<platform::Sprite> container = std::make_shared<platform::Sprite>();
    // Built from container, so it must stay declared after it: members are initialized in
    // declaration order.
    r51core::ui::LayerManager layerManager{container};
    std::shared_ptr<r51core::ui::Layer> layer = std::make_shared<r51core::ui::Layer>(150, nullptr, "popups");
    // A reference to the shared queue, which outlives the fixture. What a test leaves in it would
    // reach the next test if TearDown did not empty it.
    r51core::popups::PopupManager& queue = r51core::popups::PopupManager::instance();
};

TEST_F(ResultScreenshotTest, TheTallysFinalPageWithFiveRewardsAndEightRows) {
    // The photos at their CDN addresses.
    auto friends = std::make_shared<scenecompletetest::GeneratedFriends>(
        contentgen::generatedFriends({"s"}), [](const std::string& path) {
            // Drops the seven letters of "catalog" and puts the catalogue prefix in their place:
            // "catalog/a.png" becomes "$CATALOG$/a.png". A path that starts otherwise would be cut
            // in the wrong place.
            return r51core::assets::AssetsCatalog::instance().getAssetURL(
                *r51core::assets::AssetDescriptor::makeAssetDescriptor("$CATALOG$" + path.substr(7)));
        });
    friends->install();
    SceneCompleteLeaderBoard::Sources board;
    std::vector<SceneCompleteLeaderBoard::ScoreEntry> entries;
    // Seven friends with 2000, 1850, 1700, 1550, 1400, 1250 and 1100. With the player's 1500 that
    // makes the eight rows, and by score the player stands fifth, between 1550 and 1400.
    for (int i = 0; i < 7; ++i) {
        entries.push_back({contentgen::FIRST_FRIEND_SERVER_ID + i, 2000 - 150 * i});
    }
    board.friendScores = entries;
    auto result = std::make_shared<backend::VO::SceneResultVO>();
    result->sceneName = "s";
    // The parts add up to the total set below: 1000 + 200 + 100 + 150 + 50 = 1500.
    result->baseScore = 1000;
    result->timeBonus = 200;
    result->hintBonus = 100;
    result->chainBonus = 150;
    result->hiddenGribbetBonus = 50;
    result->score = 1500;
    board.results = {result};
    // Differs from the friends' ids, so that the player's row is not taken for one of theirs.
    board.activeServerId = 1;

    auto scene = std::make_shared<backend::VO::SceneVO>();
    // The currency row checked further down is not this string as written: silver is expected
    // first and at 102 rather than 100, while xp stays at 20.
    scene->rewards = "xp*20,silver*100";
    std::vector<std::shared_ptr<backend::VO::SceneRewardVO>> rewards;
    for (int i = 0; i < 5; ++i) {
        auto r = std::make_shared<backend::VO::SceneRewardVO>();
        // The index alternates 0, 1, 0, 1, 0, so the five tiles show two materials, three of the
        // first and two of the second.
        r->rewardTypeKey = contentgen::inkMaterials()[static_cast<std::size_t>(i % 2)];
        r->amount = 1;
        rewards.push_back(r);
    }
    auto progress = std::make_shared<backend::VO::SceneProgressVO>();
    progress->sceneName = "s";
    progress->foundTimestampList = {10, 95};
    vess::HOG::ui::sceneComplete::SceneCompleteParts parts;
    parts.board = board;
    auto popup = r51core::ui::UIComponent::create<SceneCompletePopup>(
        [] {}, [] {}, SceneCompletePopup::Scenes{scene}, SceneCompletePopup::Results{result},
        SceneCompletePopup::Rewards{rewards}, SceneCompletePopup::Progress{progress}, 2.4, 1.0, true,
        platform::amf::Value(), parts);
    const auto& page = popup->view();
    queue.displayPopup(popup);
    // The picture shows what comes over the network: the board's rows with the friends' photos,
    // the reward tiles with their materials' pictures and the row's currency pictures. They
    // arrive in real time, so the wait is in real time; once all are in, what moves does so on
    // the virtual clock.
    using vess::HOG::ui::sceneComplete::FinishSceneRewardTile;
    using vess::HOG::ui::sceneComplete::LeaderBoardTile;
    // The condition also acts: as long as the page allows skipping, each poll taps through the
    // count. It has to be polled repeatedly because the reward box and the board do not exist
    // until the final page is built.
    ASSERT_TRUE(pumpUntil([&] {
        // A tap on the tally skips its count; the final page follows the stars.
        if (page->isAllReady() && page->skipEnabled()) {
            page->onSkipClicked();
        }
        auto box = page->rewardBox();
        // Both sheets are dereferenced below, so the poll ends here until box, board and their
        // sheets exist.
        if (!box || !box->tileSheet() || !page->leaderBoard() || !page->leaderBoard()->tileSheet()) {
            return false;
        }
        const auto& rows = page->leaderBoard()->tileSheet()->renderedTiles();
        int photos = 0;
        for (const auto& row : rows) {
            auto tile = std::dynamic_pointer_cast<LeaderBoardTile>(row);
            // A row counts once it has a photo. The player's own row has none, which is why eight
            // rows go with seven photos.
            photos += tile && tile->photo() ? 1 : 0;
        }
        const auto& rewardTiles = box->tileSheet()->renderedTiles();
        int pictures = 0;
        for (const auto& t : rewardTiles) {
            auto tile = std::dynamic_pointer_cast<FinishSceneRewardTile>(t);
            // The holder is searched for a bitmap with pixels, because a tile can be laid out well
            // before its material's picture has arrived.
            pictures += tile && holdsPicture(tile->imageHolder().get()) ? 1 : 0;
        }
        // The counts are compared exactly. A picture that never arrives thus runs into the timeout
        // with the message below, instead of giving a golden mismatch that is harder to read.
        return rows.size() == 8 && photos == 7 && rewardTiles.size() == rewards.size() &&
               pictures == static_cast<int>(rewards.size()) &&
               holdsPicture(findNamed(box, "reward_silver").get()) &&
               holdsPicture(findNamed(box, "reward_xp").get());
    })) << "the board's eight rows with the friends' photos, the five reward tiles with their pictures and "
           "the row's pictures";
    // Every tile of the first page popped in: the last starts 1.5 s after its clip shows.
    pump(4000, 10);
    EXPECT_TRUE(popups->refreshes.empty()) << "no asset failed";
    EXPECT_EQ(page->rewardBox()->rowItems(),
              (std::vector<vess::HOG::ui::sceneComplete::SceneCompleRewardBox::RowItem>{{"silver", 102},
                                                                                        {"xp", 20}}));
    // The wait above found all five tiles in renderedTiles(), although the sheet spreads them over
    // two pages; the picture shows the first.
    EXPECT_EQ(page->rewardBox()->tileSheet()->numPages(), 2);
    const auto image = shoot();
    // A frame of the wrong size stops the test here, before the pixel comparison.
    ASSERT_EQ(image.width, 960);
    // The last argument comes to 2048, one three-hundredth of the frame's 614400 pixels.
    EXPECT_TRUE(testsupport::matchesPicture(image, golden("final_page.png"), 4, 960 * 640 / 300));

    // The info button's breakdown over it.
    page->onScoreInfoClicked();
    // Opened after the shot, so the golden picture shows the page without the breakdown.
    EXPECT_TRUE(page->part("score_detail_mc")->visible());
}

TEST_F(ResultScreenshotTest, TheSceneSelectorWithAGlowingTile) {
    using vess::ui::popups::sceneSelector::SceneSelectorView;
    using Sources = vess::ui::popups::sceneSelector::SceneSelectorViewShared::Sources;
    using platform::amf::Value;
    using vess::testing::location;
    using vess::testing::scene;
    using vess::testing::sceneReward;
    // The kingdom's scenes as static data, at a location whose building is unlocked.
    const auto& ink = contentgen::inkMaterials();
    // The registry gets a plain pointer to this local object, so it must be told to let go before
    // the test returns; the end of the test does so.
    platform::amf::ClassAliasRegistry aliases;
    backend::VO::VessValueObjects::registerGameAliases(aliases);
    auto loader = std::make_shared<vess::testing::FakeLoader>();
    auto& registry = vess::managers::VessXmlStaticDataManager::instance();
    registry.reset();
    registry.setLoader(loader);
    registry.setAliasRegistry(&aliases);
    std::vector<Value> sceneRows, rewardRows;
    // Scenes sel_scene1 to sel_scene4 share one location and each rewards the second ink.
    for (int i = 1; i <= 4; ++i) {
        const std::string name = "sel_scene" + std::to_string(i);
        sceneRows.push_back(scene(name, {{"location", Value("sel_loc")}, {"kind", Value("regular")}}));
        rewardRows.push_back(sceneReward(Value(name), Value(ink[1])));
        // Only the second scene also rewards the first ink. The view is later given that ink as
        // its materialKey, and this one record makes tile 2 glow and leaves tile 1 plain.
        if (i == 2) {
            rewardRows.push_back(sceneReward(Value(name), Value(ink[0])));
        }
    }
    // The meta file names the single data file, which is stored below under the same name in the
    // data directory; the two names must agree or the registry will not find the records.
    loader->files[vess::testing::META] = vess::testing::bytesOf(
        "<?xml version=\"1.0\"?><xmlMeta><xml_list>scenes.binary</xml_list></xmlMeta>");
    loader->files[vess::testing::DIR + "scenes.binary"] =
        vess::testing::dataFile({{"LocationVO", {location("sel_loc", "sel_b")}},
                                 {"SceneVO", sceneRows},
                                 {"SceneRewardVO", rewardRows},
                                 // The kingdom icons are made from the island manager's records.
                                 {"IslandTypeVO",
                                  {vess::testing::row("IslandTypeVO", {{"key", Value("kingdom_a")}}),
                                   vess::testing::row("IslandTypeVO", {{"key", Value("kingdom_b")}}),
                                   vess::testing::row("IslandTypeVO", {{"key", Value("kingdom_c")}})}}});
    // A counter rather than a flag, so that a second call of the ready callback would fail the
    // test as well.
    int ready = 0;
    registry.initialize([&ready] { ++ready; });
    pump(100);
    ASSERT_EQ(ready, 1);
    // These managers are initialized only after the registry has reported ready, since the records
    // they work from come out of the loaded file.
    vess::managers::RuleManager::instance().initialize();
    vess::managers::ItemTransactionManager::instance().initialize();
    vess::managers::PromotionalEventDataManager::instance().initialize();
    vess::managers::hog::HogStaticDataManager::instance().initialize();
    vess::managers::islands::UserIslandManager::instance().setCurrentCityId(1, false);
    auto islands = std::make_shared<vess::testing::FakeIslands>();
    // Closes the chain from scene to kingdom: the scenes are at sel_loc, that location names the
    // building sel_b, and this base type puts sel_b on kingdom_a.
    auto base = std::make_shared<backend::VO::StructureBaseTypeVO>();
    base->key = "sel_b";
    base->island_key = "kingdom_a";
    islands->baseTypes["sel_b"] = base;
    // The building counts as unlocked here, so the location does not hold its scenes back.
    islands->unlockedBuildings["sel_b"] = true;
    backend::seams::SeamRegistry::instance().set<backend::seams::IKingdomScenes>(islands);
    std::vector<std::shared_ptr<backend::VO::SceneVO>> scenes;
    // The scenes are taken from the manager rather than built by hand, so they are the records
    // decoded from the file above. A missing one stops the test before the view can meet a null.
    for (int i = 1; i <= 4; ++i) {
        scenes.push_back(vess::managers::hog::HogStaticDataManager::instance().getSceneVO("sel_scene" +
                                                                                          std::to_string(i)));
        ASSERT_TRUE(scenes.back());
    }
    vess::managers::UserUnlocksManager::instance().initialize();
    vess::managers::UserUnlocksManager::instance().reset();
    // sel_scene4 is left out on purpose, in step with isSceneUnlocked below, which refuses the
    // same scene. The reset comes before the unlocks are added, so that none from elsewhere is
    // mixed in.
    for (const char* name : {"sel_scene1", "sel_scene2", "sel_scene3"}) {
        auto u = std::make_shared<backend::VO::UnlockedItemVO>();
        u->item_type_enum_id = 2;
        u->item_type_key = name;
        vess::managers::UserUnlocksManager::instance().addUnlocks({u});
    }
    // kingdom_c gets no record, matching the false it carries in the list of kingdoms below.
    for (const char* key : {"kingdom_a", "kingdom_b"}) {
        auto u = std::make_shared<backend::VO::UnlockedItemVO>();
        u->item_type_enum_id = 1;
        u->item_type_key = key;
        vess::managers::UserUnlocksManager::instance().addUnlocks({u});
    }
    // The view asks these functions for its state. They have to agree with the unlock records
    // added above, because both describe the same player.
    Sources s;
    // The active kingdom is second in this list, so the view must go by activeIsland and not
    // simply open the first.
    s.kingdoms = [] {
        const auto& info = vess::managers::islands::UserIslandManager::instance();
        return std::vector<Sources::Kingdom>{{info.getIslandInfo("kingdom_b"), true},
                                             {info.getIslandInfo("kingdom_a"), true},
                                             {info.getIslandInfo("kingdom_c"), false}};
    };
    s.activeIsland = [] { return std::optional<std::string>("kingdom_a"); };
    // Captures a copy of the vector, so the scenes stay alive for as long as the view keeps the
    // function. For other kingdoms the answer is an empty list, not a null.
    s.scenesOf = [scenes](const std::string& k) {
        return k == "kingdom_a" ? scenes : std::vector<std::shared_ptr<backend::VO::SceneVO>>{};
    };
    s.isSceneUnlocked = [](const backend::VO::SceneVO& sc) { return sc.name != "sel_scene4"; };
    s.unlockRecordKingdoms = [] { return std::vector<std::string>{"kingdom_a", "kingdom_b"}; };
    s.hasActiveQuests = [](const std::string&) { return false; };
    s.showUnlockPopup = [](const std::string&) {};
    auto view = r51core::assets::WaitingForAssetsSprite::create<SceneSelectorView>(s);
    // Set before the view goes on the stage, so that the key is there when the tiles are created.
    view->materialKey = ink[0];
    stage->addChild(view);
    // Each tile's art, its thumbnail's load settled (these scenes have none on the CDN: its spinner
    // goes once the retry failed too) and the ink's picture, in real time.
    ASSERT_TRUE(pumpUntil([&] {
        // The sheet may be missing or still partly filled while assets arrive; anything but four
        // tiles means waiting on.
        if (!view->currentTileSheet() || view->currentTileSheet()->renderedTiles().size() != 4) {
            return false;
        }
        for (const auto& t : view->currentTileSheet()->renderedTiles()) {
            auto tile = std::dynamic_pointer_cast<vess::ui::PlaySceneFlippableTile>(t);
            // A tile that still has a loader would be drawn with its spinner, whose angle depends
            // on timing, so the shot waits until the loader is gone.
            if (!tile || !tile->art() || tile->loader() || !holdsPicture(tile->part("inkHolder").get())) {
                return false;
            }
        }
        return true;
    })) << "the kingdom's four tiles with their art, no thumbnail loading and the ink's picture";
    // Time for the remaining animations to come to rest, since shoot() draws whatever state they
    // are in.
    pump(500, 10);
    // Checked with ASSERT because the next lines index into the list.
    ASSERT_EQ(view->tileCreationData().size(), 4u);
    EXPECT_TRUE(view->tileCreationData()[1].showGlow);
    EXPECT_FALSE(view->tileCreationData()[0].showGlow);
    EXPECT_TRUE(popups->refreshes.empty()) << "no asset failed";
    const auto image = shoot();
    ASSERT_EQ(image.width, 960);
    EXPECT_TRUE(testsupport::matchesPicture(image, golden("scene_selector_glow.png"), 4, 960 * 640 / 300));
    // The view goes before the static data behind its tiles is taken away. The registry is a
    // singleton, so its loader and aliases are cleared too; the alias registry is a local that
    // ends with this function.
    view->dispose();
    registry.setLoader(nullptr);
    registry.setAliasRegistry(nullptr);
    registry.reset();
    vess::managers::hog::HogStaticDataManager::instance().reset();
}

} // namespace
