// Both conversation views drawn headless from the generated art, a line each, compared with stored
// pictures (VESS_UPDATE_GOLDEN=1 writes them again after a deliberate change; look at them before
// committing them); and the GPU view shown over the UI, whose picture of the game lasts as long as
// the view.
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ConversationViewFixture.h"
#include "assets/utils/TimeWindowUtils.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/gpu/ContextRegistry.h"
#include "platform/gpu/Stage.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/RenderWindow.h"
#include "platform/render/Renderer.h"
#include "r51core/R51.h"
#include "r51core/managers/I18nManager.h"
#include "support/GoldenPicture.h"
#include "vess/quests/ui/conversation/QuestConversationNativeView.h"
#include "vess/quests/ui/conversation/QuestConversationStage3DView.h"
#include "vess/ui/managers/Stage3DCacheManager.h"

namespace {

using conversationtest::ConversationPipeline;
using conversationtest::RecordingPlayer;

std::filesystem::path golden(const char* name) {
    return std::filesystem::path(VESS_TESTS_DIR) / "vess" / "quests" / "ui" / "conversation" / "golden" /
           name;
}

// A 960 x 640 window with the GPU stage under the display list, the game's layers on both, and the
// pipeline serving the generated art.
class QuestConversationScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        static_cast<void>(conversationtest::world());
        platform::render::RenderWindowOptions o;
        o.width = 960;
        o.height = 640;
        o.headless = true;
        o.resizable = false;
        o.vsync = false;
        window = std::make_unique<platform::render::RenderWindow>(o);
        renderer = std::make_unique<platform::render::Renderer>(*window);
        platform::gpu::ContextRegistry::instance().attach(*renderer);
        display = std::make_unique<platform::render::DisplayRenderer>(*renderer);
        gpuStage = std::make_shared<platform::gpu::Stage>(960, 640, 0x203040);
        gpuStage->attachTo(*renderer);
        gpuStage->start();
        assets::utils::TimeWindowUtils::setStage(gpuStage);
        assets::loader::BaseAssetLoader::registerClasses();
        r51core::ui::CustomTextField::setDefaultFonts("Museo Slab 500", "Museo Slab 700");
        r51core::managers::I18nManager::instance().parse(
            "<texts><quest_text><NEXT>Next</NEXT></quest_text></texts>");
        vess::ui::UILayoutManager::instance().reset();
        vess::ui::ToolkitJuggler::reset();
        pipeline = std::make_unique<ConversationPipeline>();
        for (auto set : {&r51core::device::StageReference::setStageUIscaleX,
                         &r51core::device::StageReference::setStageUIscaleY}) {
            set(1);
        }
        r51core::managers::DeviceConfigManager::instance().setContentScaleFactor(1);
        r51core::managers::DeviceConfigManager::instance().setUIScaleFactor(1);
        r51core::Game::setAppWidth(960);
        r51core::Game::setAppHeight(640);
        r51core::device::StageReference::setStage(displayStage.get());
        // The stage plays the libraries' clips on the virtual clock: instances come by frame label.
        displayStage->setFrameRate(30);
        displayStage->addChild(displayRoot);
        gpuStage->addChild(gpuRoot);
        vess::ui::LayerEnum::initialize(nullptr);
        vess::ui::LayerEnum::initializeStage3D(gpuRoot);
        vess::ui::LayerEnum::stackLayers(displayRoot, gpuRoot);
    }
    void TearDown() override {
        if (native) {
            native->disposeUI();
        }
        if (gpu) {
            gpu->disposeUI();
        }
        native.reset();
        gpu.reset();
        gpuStage->removeChildren();
        gpuRoot.reset();
        assets::textures::MasterTextureManager::instance().reset();
        assets::utils::TimeWindowUtils::setStage(nullptr);
        gpuStage.reset();
        display.reset();
        platform::gpu::ContextRegistry::instance().reset();
        renderer.reset();
        window.reset();
        r51core::device::StageReference::setStage(nullptr);
        pipeline.reset();
    }
    template <class F> void run(double ms, F until) {
        for (double t = 0; t < ms && !until(); t += 10) {
            r51core::events::TimeElapsedEvent e(0.01, 10, 0);
            r51core::managers::GlobalEventManager::instance().dispatchEvent(e);
            pipeline->pump(10, 10);
            vess::ui::UILayoutManager::instance().validateStack();
            gpuStage->advanceTime(0.01);
        }
    }

    std::unique_ptr<platform::render::RenderWindow> window;
    std::unique_ptr<platform::render::Renderer> renderer;
    std::unique_ptr<platform::render::DisplayRenderer> display;
    std::shared_ptr<platform::gpu::Stage> gpuStage;
    std::unique_ptr<ConversationPipeline> pipeline;
    std::shared_ptr<platform::Stage> displayStage = std::make_shared<platform::Stage>(960, 640);
    std::shared_ptr<platform::Sprite> displayRoot = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::gpu::Sprite> gpuRoot = std::make_shared<platform::gpu::Sprite>();
    RecordingPlayer player;
    std::shared_ptr<vess::quests::ui::conversation::QuestConversationNativeView> native;
    std::shared_ptr<vess::quests::ui::conversation::QuestConversationStage3DView> gpu;
};

TEST_F(QuestConversationScreenshotTest, TheDisplayListViewShowsTheSpeakerBesideTheBox) {
    bool ready = false;
    native = vess::quests::ui::conversation::QuestConversationNativeView::create({"Guide"}, &player,
                                                                                 [&ready] { ready = true; });
    run(3000, [&ready] { return ready; });
    ASSERT_TRUE(ready);
    native->showView();
    native->showDialog("Guide", "Welcome to <b>Qel</b>, traveller.");
    run(50, [] { return false; });
    display->renderStage(*displayStage);
    const auto image = renderer->readFrame();
    ASSERT_EQ(image.width, 960);
    EXPECT_TRUE(testsupport::matchesPicture(image, golden("native_view.png"), 6, 960 * 640 / 400));
}

TEST_F(QuestConversationScreenshotTest, TheGpuViewShowsTheSpeakerThroughTheLens) {
    bool ready = false;
    gpu = vess::quests::ui::conversation::QuestConversationStage3DView::create({"_inkling"}, &player,
                                                                               [&ready] { ready = true; });
    run(3000, [&ready] { return ready; });
    ASSERT_TRUE(ready);
    gpu->showView();
    gpu->showDialog("_inkling", "The lens shows what hides.");
    run(50, [] { return false; });
    renderer->beginFrame(0x000000);
    renderer->endFrame();
    const auto image = renderer->readFrame();
    ASSERT_EQ(image.width, 960);
    EXPECT_TRUE(testsupport::matchesPicture(image, golden("stage3d_view.png"), 6, 960 * 640 / 400));
}

// Shown over the UI, the GPU view draws the whole display-list game onto the GPU UI layer once it
// is ready; disposing it drops the picture.
TEST_F(QuestConversationScreenshotTest, OverTheUITheGameIsCachedWhileTheViewLives) {
    // The framework's main object and stage live as long as the process, as the runtime's do.
    static const auto game = [] {
        auto root = std::make_shared<platform::Sprite>();
        // Something to draw: an empty game has no area to cache.
        root->addChild(std::make_shared<platform::Bitmap>(
            std::make_shared<platform::BitmapData>(200, 100, false, 0x336699)));
        // The game's layers cover the screen and are clear where the GPU scene shows through.
        root->addChild(std::make_shared<platform::Bitmap>(
            std::make_shared<platform::BitmapData>(960, 640, true, 0x00000000)));
        return root;
    }();
    if (!r51core::R51::initialized()) {
        static const auto stage = std::make_shared<platform::Stage>(960, 640);
        r51core::R51::init(game.get(), stage.get());
    }
    auto* main = r51core::R51::mainClass();
    if (main == nullptr) {
        GTEST_SKIP() << "the framework was started without a main object in this process";
    }
    const auto source = main->shared_from_this();
    if (main == game.get()) {
        displayRoot->addChild(game);
    }
    auto& cache = vess::ui::managers::Stage3DCacheManager::instance();
    // As the game hands it its GPU stage.
    cache.setGpuStage(renderer.get(), gpuStage.get());
    bool ready = false;
    gpu = vess::quests::ui::conversation::QuestConversationStage3DView::create(
        {"_inkling"}, &player, [&ready] { ready = true; }, true);
    EXPECT_FALSE(cache.isCached(source)) << "not before it is ready";
    run(3000, [&ready] { return ready; });
    ASSERT_TRUE(ready);
    EXPECT_TRUE(cache.isCached(source));
    if (main == game.get()) {
        // The picture is opaque (no UI transparency asked): where the game is clear it holds the
        // GPU scene beneath, not black.
        run(50, [] { return false; });
        renderer->beginFrame(0x000000);
        renderer->endFrame();
        const auto image = renderer->readFrame();
        EXPECT_TRUE(testsupport::pixelNear(image, 900, 150, 0xFF203040, 8))
            << std::hex << "0x" << image.at(900, 150) << " where the GPU stage's colour shows";
    }
    cache.setGpuStage(nullptr, nullptr);
    gpu->disposeUI();
    gpu.reset();
    // The picture goes on the game's next frame.
    platform::Event frame(platform::Event::ENTER_FRAME);
    source->dispatchEvent(frame);
    EXPECT_FALSE(cache.isCached(source)) << "lifted on dispose";
    if (game->parent() != nullptr) {
        game->parent()->removeChild(game.get());
    }
}

} // namespace
