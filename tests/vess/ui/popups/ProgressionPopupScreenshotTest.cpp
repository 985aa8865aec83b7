// The level-up and kingdom-complete popups as the player sees them: drawn from the art, texts,
// level table and pictures the content generator writes, downloaded from the local game server's
// CDN through the real HTTP client, staged by the popup queue over the game's dim overlay and
// rendered headless; compared with stored pictures within a tolerance (VESS_UPDATE_GOLDEN=1 writes
// them again after a deliberate change; look at them before committing them).
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "backend/GatewayFixture.h"
#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/LevelTypeVO.h"
#include "backend/VO/MaterialTypeVO.h"
#include "backend/VO/TextLookup.h"
#include "backend/seams/SeamRegistry.h"
#include "gallerysupport/GeneratedTexts.h"
#include "gallerysupport/QuestSeed.h"
#include "platform/codec/Xml.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/PixelImage.h"
#include "platform/render/RenderWindow.h"
#include "platform/render/Renderer.h"
#include "r51core/Game.h"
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
#include "vess/managers/MaterialManager.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/ui/base/managers/UILayoutManager.h"
#include "vess/ui/popups/KingdomCompletePopup.h"
#include "vess/ui/popups/LevelUpPopup.h"
#include "vess/ui/popups/views/KingdomCompletePopupView.h"
#include "vess/ui/popups/views/LevelUpPopupView.h"
#include "vess/ui/tiles/LevelUpPopupTile.h"

namespace {

// Stored pictures are found from the tests' source directory, so the result does not depend on the
// working directory.
std::filesystem::path golden(const char* name) {
    return std::filesystem::path(VESS_TESTS_DIR) / "vess" / "ui" / "popups" / "golden" / name;
}

class ProgressionPopupScreenshotTest : public assettest::LocalCdnFixture {
protected:
    void SetUp() override {
        LocalCdnFixture::SetUp();
        // A skip or fatal failure in the base set-up only returns from that function, so it has to
        // be checked here before cdn_ is used.
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        // The recorder takes the place of the popup front; shoot() later reads its refreshes to
        // learn whether an asset failed.
        backend::seams::SeamRegistry::instance().set<backend::seams::IPopupFront>(popups);
        // The layout manager is shared by the whole process, so components left waiting by an
        // earlier test are dropped before this one lays out its popup.
        vess::ui::UILayoutManager::instance().reset();
        r51core::Game::setAppWidth(960);
        r51core::Game::setAppHeight(640);
        // The downloaded catalogue, which lists the pictures.
        r51core::assets::AssetsCatalog::instance().addCatalogAssetsXml(
            platform::Xml::parse(readFile(cdn_->content() / cdn_->catalogPath())));
        // Comes after the catalogue has been added, so the content manager starts with the
        // pictures already listed.
        r51core::assets::AssetsContentManager::instance().activate(true);
        // Records name themselves through the text store, as the game root wires it.
        previousTexts_ =
            backend::VO::TextLookup::setProvider([](const std::string& key, const std::string& group) {
                // Looks the text up at each call, so the provider can be installed before the
                // texts are parsed below. The provider it replaces is kept for TearDown.
                return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, group);
            });
        r51core::managers::I18nManager::instance().parse(gallerysupport::readGeneratedTexts(cdn_->content()));
        // Hands over a raw pointer to a stage this fixture owns, which is why TearDown has to set
        // it back to null before the stage goes.
        r51core::device::StageReference::setStage(stage.get());
        stage->setFrameRate(60);
        stage->setColor(0xFFFFFF);
        stage->addChild(container);
        layerManager.addLayer(layer);
        queue.initialize(layer, std::make_shared<r51core::popups::Transition>());
    }
    void TearDown() override {
        backend::VO::TextLookup::setProvider(previousTexts_);
        // Popups are killed while the stage is still set, since closing them may still need it.
        queue.killAll();
        r51core::device::StageReference::setStage(nullptr);
        backend::seams::SeamRegistry::instance().restoreDefaults();
    }
    // The generated level table's row of `level`.
    std::shared_ptr<backend::VO::LevelTypeVO> levelRow(int level) {
        // Reads the table afresh at each call and fills in only the level and the reward; the
        // other fields of the record keep their defaults. A level without a row gives null, which
        // the caller must check.
        std::ifstream in(cdn_->content() / "server/world.json");
        const auto world = nlohmann::json::parse(in);
        for (const auto& row : world["levels"]) {
            // The JSON number is read as a double, so a level written as 4 or as 4.0 matches
            // alike.
            if (row["level"].get<double>() == level) {
                auto vo = std::make_shared<backend::VO::LevelTypeVO>();
                vo->level = level;
                vo->reward = row["reward"].get<std::string>();
                return vo;
            }
        }
        return nullptr;
    }
    // The stage drawn in a 960 x 640 headless window, once `ready` holds.
    platform::render::PixelImage shoot(const std::function<bool()>& ready) {
        // The layout pass runs on every turn before `ready` is asked, because tiles and pictures
        // may appear only once the view has been laid out. A timeout is recorded but does not stop
        // the drawing.
        EXPECT_TRUE(pumpUntil(
            [&] {
                vess::ui::UILayoutManager::instance().validateStack();
                return ready();
            },
            10000))
            << "the popup's art and pictures did not all arrive";
        EXPECT_TRUE(popups->refreshes.empty()) << "no asset failed";
        // One more pass, for whatever was marked for layout after the last one and would otherwise
        // be drawn in its old place.
        vess::ui::UILayoutManager::instance().validateStack();
        platform::render::RenderWindowOptions options;
        options.width = 960;
        options.height = 640;
        options.headless = true;
        options.resizable = false;
        options.vsync = false;
        platform::render::RenderWindow window(options);
        platform::render::Renderer renderer(window);
        platform::render::DisplayRenderer display(renderer);
        display.renderStage(*stage);
        // The pixels are read before the renderer and window go out of scope; the image returned
        // does not need them.
        return renderer.readFrame();
    }

    backend::VO::TextLookup::Provider previousTexts_;
    std::shared_ptr<gatewaytest::RecordingPopups> popups = std::make_shared<gatewaytest::RecordingPopups>();
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(960, 640);
    std::shared_ptr<platform::Sprite> container = std::make_shared<platform::Sprite>();
    // Built from the container, so it must stay declared after it: members are initialised in the
    // order of declaration.
    r51core::ui::LayerManager layerManager{container};
    std::shared_ptr<r51core::ui::Layer> layer = std::make_shared<r51core::ui::Layer>(150, nullptr, "popups");
    r51core::popups::PopupManager& queue = r51core::popups::PopupManager::instance();
};

TEST_F(ProgressionPopupScreenshotTest, TheLevelUpPopupWithTwoRewardsAndTheRefill) {
    auto row = levelRow(4);
    ASSERT_TRUE(row) << "the generated level table has no level 4";
    // Its second reward is a generated material, with its record (title and picture).
    const std::string reward = backend::VO::textOf(row->reward);
    // Rewards are a comma-separated list of key*amount. From "gold*5,wood*2" the comma is at 6 and
    // the next star at 11, so the key below is the 11 - 6 - 1 = 4 characters after the comma,
    // "wood".
    const auto comma = reward.find(',');
    ASSERT_NE(comma, std::string::npos) << "level 4 brings two rewards";
    auto material = std::make_shared<backend::VO::MaterialTypeVO>();
    material->key = reward.substr(comma + 1, reward.find('*', comma) - comma - 1);
    // The generated picture goes by the material's key, so the same string serves as its path.
    material->image_path = backend::VO::textOf(material->key);
    questtest::prepareStaticData();
    questtest::putTable("MaterialTypeVO",
                        std::vector<std::shared_ptr<backend::VO::MaterialTypeVO>>{material});
    // Has to follow putTable, so that the manager starts from a table that already holds the
    // material.
    vess::managers::MaterialManager::instance().initialize();
    auto popup = r51core::ui::UIComponent::create<vess::ui::popups::LevelUpPopup>(row);
    queue.displayPopup(popup);
    const auto shot = shoot([&] {
        auto view = std::dynamic_pointer_cast<vess::ui::popups::LevelUpPopupView>(popup->display());
        // Three tiles: the two rewards of the row and the refill. Asking for the exact number
        // keeps the picture from being taken while the strip is still empty, when the loop below
        // would pass with nothing to check.
        if (!view || !view->isAllReady() || view->rewardTiles().size() != 3) {
            return false;
        }
        for (const auto& tile : view->rewardTiles()) {
            // A tile can be ready before its picture is, so the bitmap data is asked for
            // separately.
            if (!tile->isAllReady() || !tile->picture() || !tile->picture()->bitmapData()) {
                return false;
            }
        }
        return true;
    });
    // The last argument is integer arithmetic: 614400 / 500 gives 1228.
    EXPECT_TRUE(testsupport::matchesPicture(shot, golden("level_up.png"), 4, 960 * 640 / 500));
}

TEST_F(ProgressionPopupScreenshotTest, TheKingdomCompletePopupOfTheFirstKingdom) {
    auto qel = std::make_shared<backend::VO::IslandTypeVO>();
    qel->key = "qel";
    qel->tier = 1;
    questtest::prepareStaticData();
    // The table holds just this one kingdom, under the key the popup is created with below.
    questtest::putTable("IslandTypeVO", std::vector<std::shared_ptr<backend::VO::IslandTypeVO>>{qel});
    vess::managers::islands::UserIslandManager::instance().setCurrentCityId(7, true);

    auto popup = r51core::ui::UIComponent::create<vess::ui::popups::KingdomCompletePopup>("qel");
    queue.displayPopup(popup);
    const auto shot = shoot([&] {
        // The cast gives null until the popup displays its view, and the condition then simply
        // stays false for another turn.
        auto view = std::dynamic_pointer_cast<vess::ui::popups::KingdomCompletePopupView>(popup->display());
        return view && view->isAllReady() && view->sceneImage() && view->sceneImage()->bitmapData();
    });
    EXPECT_TRUE(testsupport::matchesPicture(shot, golden("kingdom_complete.png"), 4, 960 * 640 / 500));
}

} // namespace
