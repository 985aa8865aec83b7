#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "backend/GatewayFixture.h"
#include "backend/seams/SeamRegistry.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/PixelImage.h"
#include "platform/render/RenderWindow.h"
#include "platform/render/Renderer.h"
#include "r51core/Game.h"
#include "r51core/assets/AssetsContentManager.h"
#include "r51core/assets/LocalCdnFixture.h"
#include "r51core/device/StageReference.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/popups/Transition.h"
#include "r51core/ui/layering/Layer.h"
#include "r51core/ui/layering/LayerManager.h"
#include "support/GoldenPicture.h"
#include "support/PixelCompare.h"
#include "vess/ui/base/managers/UILayoutManager.h"
#include "vess/ui/buttons/GenericLabelButton.h"
#include "vess/ui/popups/AlertPopup.h"
#include "vess/ui/popups/AlertView.h"

namespace {

using vess::ui::popups::AlertPopup;
using vess::ui::popups::AlertView;

std::filesystem::path golden() {
    return std::filesystem::path(VESS_TESTS_DIR) / "vess" / "ui" / "popups" / "golden" / "alert.png";
}

// An alert drawn from the art the content generator writes, fetched from the local game server's
// CDN through the real HTTP client, rendered by the GL ES renderer in a headless context.
class AlertScreenshotTest : public assettest::LocalCdnFixture {
protected:
    void SetUp() override {
        LocalCdnFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) {
            return;
        }
        backend::seams::SeamRegistry::instance().set<backend::seams::IPopupFront>(popups);
        vess::ui::UILayoutManager::instance().reset();
        r51core::Game::setAppWidth(960);
        r51core::Game::setAppHeight(640);
        r51core::assets::AssetsContentManager::instance().activate(true);
        r51core::device::StageReference::setStage(stage.get());
        stage->setFrameRate(60);
        stage->setColor(0xFFFFFF);
        stage->addChild(container);
        layerManager.addLayer(layer);
        queue.initialize(layer, std::make_shared<r51core::popups::Transition>());
    }
    void TearDown() override {
        queue.killAll();
        r51core::device::StageReference::setStage(nullptr);
        backend::seams::SeamRegistry::instance().restoreDefaults();
    }

    std::shared_ptr<gatewaytest::RecordingPopups> popups = std::make_shared<gatewaytest::RecordingPopups>();
    std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(960, 640);
    std::shared_ptr<platform::Sprite> container = std::make_shared<platform::Sprite>();
    r51core::ui::LayerManager layerManager{container};
    std::shared_ptr<r51core::ui::Layer> layer = std::make_shared<r51core::ui::Layer>(150, nullptr, "popups");
    r51core::popups::PopupManager& queue = r51core::popups::PopupManager::instance();
};

TEST_F(AlertScreenshotTest, AnAlertOnGeneratedArt) {
    auto alert = r51core::ui::UIComponent::create<AlertPopup>(
        std::string("Welcome back"), std::string("Your kingdom has been waiting for you."),
        std::vector<std::string>{"Play", "Later"});
    queue.displayPopup(alert);
    ASSERT_TRUE(pumpUntil(
        [&] {
            auto view = std::dynamic_pointer_cast<AlertView>(alert->display());
            return view && view->isAllReady();
        },
        10000))
        << "the alert's art did not arrive";
    EXPECT_TRUE(popups->refreshes.empty()) << "no asset failed";
    auto view = std::dynamic_pointer_cast<AlertView>(alert->display());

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
    const auto image = renderer.readFrame();
    ASSERT_EQ(image.width, 960);
    ASSERT_EQ(image.height, 640);

    using testsupport::pixelNear;
    // The stage under the game's dim overlay: white through black at 0.7.
    EXPECT_TRUE(pixelNear(image, 10, 10, 0xFF4D4D4D, 4));
    // The alert centred on its 600 x 380 panel.
    EXPECT_TRUE(pixelNear(image, 185, 135, 0xFFE8DCC0, 4));
    EXPECT_TRUE(pixelNear(image, 775, 505, 0xFFE8DCC0, 4));
    EXPECT_TRUE(pixelNear(image, 175, 135, 0xFF4D4D4D, 4)) << "nothing of the panel left of it";
    // The art's close button in its top-right corner.
    EXPECT_TRUE(pixelNear(image, 180 + 576, 130 + 24, 0xFFB03020, 4));
    // The green buttons, inside each one's face away from its label.
    for (const auto& button : view->buttons()) {
        const auto origin = button->localToGlobal({0, 0});
        EXPECT_TRUE(
            pixelNear(image, static_cast<int>(origin.x) + 4, static_cast<int>(origin.y) + 4, 0xFF3F8F3A, 4));
    }

    // The whole picture against the golden one: per channel within 4, and at most a few pixels of
    // text edges off (drivers differ in glyph coverage).
    ASSERT_EQ(image.width, 960);
    ASSERT_EQ(image.height, 640);
    EXPECT_TRUE(testsupport::matchesPicture(image, golden(), 4, 960 * 640 / 500));
}

} // namespace
