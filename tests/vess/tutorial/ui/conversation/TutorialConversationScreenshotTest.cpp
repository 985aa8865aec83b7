// A tutorial conversation whose step asks to be over the UI, drawn headless from the generated art
// above a display-list bar standing for the HUD, compared with a stored picture
// (VESS_UPDATE_GOLDEN=1 writes it again after a deliberate change; look at it before committing it).
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../../../quests/ui/conversation/ConversationViewFixture.h"
#include "assets/utils/TimeWindowUtils.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Multitouch.h"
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
#include "vess/tutorial/ui/conversation/animated/TutorialAnimatedConversationPopup.h"
#include "vess/ui/popups/ConversationParts.h"

namespace {

using conversationtest::ConversationPipeline;
using vess::tutorial::ui::conversation::animated::TutorialAnimatedConversationPopup;
using vess::ui::popups::ConversationParts;

// The folder comes from a macro set at build time, so the stored picture is found whatever
// directory the test is started from.
std::filesystem::path golden(const char* name) {
    return std::filesystem::path(VESS_TESTS_DIR) / "vess" / "tutorial" / "ui" / "conversation" / "golden" / name;
}

// Builds a window, both stages and the layers that the real conversation views need, then lets
// run() drive them by hand in 10 ms steps. The objects refer to one another without owning, so the
// order in SetUp and TearDown is part of the contract.
class TutorialConversationScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before the window is made, because SDL reads the driver's name when its video
        // part starts. The last argument replaces a value already in the environment.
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
        // The same 960 by 640 as the window and the display stage, so that one unit is one pixel
        // in the stored picture on both sides.
        gpuStage = std::make_shared<platform::gpu::Stage>(960, 640, 0x203040);
        gpuStage->attachTo(*renderer);
        gpuStage->start();
        assets::utils::TimeWindowUtils::setStage(gpuStage);
        assets::loader::BaseAssetLoader::registerClasses();
        r51core::ui::CustomTextField::setDefaultFonts("Museo Slab 500", "Museo Slab 700");
        // The key "over_the_hud" is what the step names as its dialogue. It has one line, so the
        // picture shows that line with no tap needed.
        r51core::managers::I18nManager::instance().parse(
            "<texts><quest_text><NEXT>Next</NEXT></quest_text><tutorial_dialogues>"
            "<over_the_hud>_inkling:The guide talks over the HUD.</over_the_hud>"
            "</tutorial_dialogues></texts>");
        vess::ui::UILayoutManager::instance().reset();
        vess::ui::ToolkitJuggler::reset();
        pipeline = std::make_unique<ConversationPipeline>();
        // All scale factors are fixed at 1 here and just below. They are shared by the process,
        // and a value left by another test would change the layout and with it the picture.
        for (auto set : {&r51core::device::StageReference::setStageUIscaleX,
                         &r51core::device::StageReference::setStageUIscaleY}) {
            set(1);
        }
        r51core::managers::DeviceConfigManager::instance().setContentScaleFactor(1);
        r51core::managers::DeviceConfigManager::instance().setUIScaleFactor(1);
        r51core::Game::setAppWidth(960);
        r51core::Game::setAppHeight(640);
        r51core::device::StageReference::setStage(displayStage.get());
        displayStage->setFrameRate(30);
        displayStage->addChild(displayRoot);
        gpuStage->addChild(gpuRoot);
        // The layers are set up first, then given the GPU root, and stacked last, once both roots
        // hang on their stages.
        vess::ui::LayerEnum::initialize(nullptr);
        vess::ui::LayerEnum::initializeStage3D(gpuRoot);
        vess::ui::LayerEnum::stackLayers(displayRoot, gpuRoot);
        auto& parts = ConversationParts::current();
        parts.makeNativeView = [](std::vector<std::string> names, platform::EventDispatcher* parent,
                                  std::function<void()> ready) -> ConversationParts::View {
            return vess::quests::ui::conversation::QuestConversationNativeView::create(std::move(names), parent,
                                                                                       std::move(ready));
        };
        // Unlike the native factory, this one has to pass showOverUI on: it carries the step's
        // wish to the view, and the picture depends on it.
        parts.makeStage3DView = [](std::vector<std::string> names, platform::EventDispatcher* parent,
                                   std::function<void()> ready, bool showOverUI,
                                   bool useUITransparency) -> ConversationParts::View {
            return vess::quests::ui::conversation::QuestConversationStage3DView::create(
                std::move(names), parent, std::move(ready), showOverUI, useUITransparency);
        };
        parts.showSpinner = [] {};
        parts.hideSpinner = [] {};
    }
    void TearDown() override {
        // A test that stopped early leaves its conversation open. It is closed while the stages,
        // layers and factories it uses still exist; one that has already ended must not be closed
        // again.
        if (conversation && !conversation->isEnded()) {
            conversation->closeThisPopup();
        }
        conversation.reset();
        ConversationParts::current() = {};
        platform::Multitouch::reset();
        // The GPU objects and the textures are let go while the renderer is still alive.
        gpuStage->removeChildren();
        gpuRoot.reset();
        assets::textures::MasterTextureManager::instance().reset();
        assets::utils::TimeWindowUtils::setStage(nullptr);
        // From here the reverse of the building order: the display renderer was made from the
        // renderer and the renderer from the window, so each goes before the object it refers to.
        gpuStage.reset();
        display.reset();
        platform::gpu::ContextRegistry::instance().reset();
        renderer.reset();
        window.reset();
        r51core::device::StageReference::setStage(nullptr);
        pipeline.reset();
    }
    // Plays up to ms milliseconds in steps of 10 and stops as soon as until() is true. The
    // condition is tested before each step, so one that already holds costs no step. Running out
    // of time is not reported, and callers must check the condition again themselves.
    template <class F> void run(double ms, F until) {
        for (double t = 0; t < ms && !until(); t += 10) {
            // The same 10 ms is told to each part in its own unit: 0.01 seconds and 10
            // milliseconds. Layout is validated after the pipeline has worked and before the GPU
            // stage advances, so a view that became ready in this step is laid out within it.
            r51core::events::TimeElapsedEvent e(0.01, 10, 0);
            r51core::managers::GlobalEventManager::instance().dispatchEvent(e);
            pipeline->pump(10, 10);
            vess::ui::UILayoutManager::instance().validateStack();
            gpuStage->advanceTime(0.01);
        }
    }

    // Members are destroyed from the last to the first, so even without TearDown the conversation
    // would go first and the window last.
    std::unique_ptr<platform::render::RenderWindow> window;
    std::unique_ptr<platform::render::Renderer> renderer;
    std::unique_ptr<platform::render::DisplayRenderer> display;
    std::shared_ptr<platform::gpu::Stage> gpuStage;
    std::unique_ptr<ConversationPipeline> pipeline;
    std::shared_ptr<platform::Stage> displayStage = std::make_shared<platform::Stage>(960, 640);
    std::shared_ptr<platform::Sprite> displayRoot = std::make_shared<platform::Sprite>();
    std::shared_ptr<platform::gpu::Sprite> gpuRoot = std::make_shared<platform::gpu::Sprite>();
    std::shared_ptr<TutorialAnimatedConversationPopup> conversation;
};

// The step's "showOverUI" "1" puts the conversation's GPU view over the display list: the HUD bar
// of the game is drawn beneath the speaker and the box, not above them.
TEST_F(TutorialConversationScreenshotTest, AStepAskingForItDrawsTheConversationOverTheUI) {
    // The framework is given a raw pointer to this object and is started once per process, so the
    // object is static and outlives the fixture.
    static const auto game = [] {
        auto root = std::make_shared<platform::Sprite>();
        root->addChild(std::make_shared<platform::Bitmap>(
            std::make_shared<platform::BitmapData>(960, 90, false, 0x33AA55)));
        return root;
    }();
    if (!r51core::R51::initialized()) {
        // Static for the same reason as the game object: init gets only a raw pointer to it.
        static const auto stage = std::make_shared<platform::Stage>(960, 640);
        r51core::R51::init(game.get(), stage.get());
    }
    // A test that ran earlier in this process may have started the framework with its own main
    // object, and that cannot be swapped here.
    if (r51core::R51::mainClass() != game.get()) {
        GTEST_SKIP() << "the framework was started with another main object in this process";
    }
    // Puts the 960 by 90 bar into the display list for this test only. The object outlives the
    // fixture, so it is taken off its parent again at the end.
    displayRoot->addChild(game);
    vess::tutorial::datatypes::StepsVO step;
    step.action_data["Dialogue"] = "over_the_hud";
    step.action_data["showOverUI"] = "1";
    conversation = vess::ui::popups::AnimatedConversationPopup::create<TutorialAnimatedConversationPopup>(
        nullptr, nullptr, [] {}, true, std::vector<std::string>{}, step, false);
    // At most 300 steps. The ASSERT after it turns a conversation that never started into a clear
    // failure instead of a differing picture.
    run(3000, [this] { return conversation->isStarted(); });
    ASSERT_TRUE(conversation->isStarted());
    EXPECT_TRUE(conversation->showsOverUI());
    // The condition is never true, so this always plays five more steps after the start before the
    // frame is drawn.
    run(50, [] { return false; });
    renderer->beginFrame(0x000000);
    renderer->endFrame();
    // Read after endFrame, when both the display list and the GPU stage are in the frame.
    const auto image = renderer->readFrame();
    ASSERT_EQ(image.width, 960);
    // The last argument is 614400 / 400 = 1536, a quarter of a percent of the picture's pixels.
    EXPECT_TRUE(testsupport::matchesPicture(image, golden("over_the_ui.png"), 6, 960 * 640 / 400));
    game->parent()->removeChild(game.get());
}

} // namespace
