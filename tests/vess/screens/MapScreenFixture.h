#pragma once

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/seams/SeamRegistry.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/gpu/FrameDriver.h"
#include "platform/gpu/InputRouter.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/Stage.h"
#include "platform/storage/FileStore.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/assets/UnreachableCdn.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"
#include "r51core/device/StageReference.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/GlobalGpuEventManager.h"
#include "r51core/ui/layering/Layer.h"
#include "support/TempDir.h"
#include "support/VirtualTime.h"
#include "vess/VessSharedGame.h"
#include "vess/tutorial/TutorialTestRun.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/transitions/CloudsTransition.h"
#include "vess/ui/transitions/TransitionManager.h"

namespace mapscreentest {

constexpr int W = 960;
constexpr int H = 640;

// The runtime stage and the GPU stage on virtual time, pointer input routed from the one to the
// other, the game's layer stacks on a GPU root, and the seams recorded. Pointer helpers act on the
// runtime stage, as the desktop does.
class MapScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        time = std::make_unique<testsupport::VirtualTime>();
        platform::MainLoop::instance().setFrameRate(60);
        display = std::make_shared<platform::Stage>(W, H);
        r51core::device::StageReference::setStage(display.get());
        gpu = std::make_shared<platform::gpu::Stage>(W, H);
        router = std::make_unique<platform::gpu::InputRouter>(display, gpu);
        driver = std::make_unique<platform::gpu::FrameDriver>(*gpu);
        gpuRoot = std::make_shared<platform::gpu::Sprite>();
        gpu->addChild(gpuRoot);
        displayRoot = std::make_shared<platform::Sprite>();
        display->addChild(displayRoot);
        vess::ui::LayerEnum::initialize(nullptr);
        vess::ui::LayerEnum::initializeStage3D(gpuRoot);
        vess::ui::LayerEnum::stackLayers(displayRoot, gpuRoot);
        vess::VessSharedGame::setGpuAppSize(W, H);
        // The large spinner's asset is nowhere: the indicator has no clip to show.
        auto& files = platform::FileStore::instance();
        for (auto root : {platform::FileRoot::Application, platform::FileRoot::Storage,
                          platform::FileRoot::Cache, platform::FileRoot::Documents}) {
            files.setRoot(root, folders.path());
        }
        assettest::startPipelineOnUnreachableCdn(folders.path());
        // A returning player; what the maps tell a playing tutorial goes into the log.
        tutorialtest::setReturningPlayersTutorialProgress();
        for (const char* type : {"strucuture_transition_complete", "island_transition_complete"}) {
            tutorialHandles.emplace_back(vess::tutorial::TutorialManager::instance().addEventListener(
                type, [this, type](platform::Event&) { log.push_back(std::string("tutorial ") + type); }));
        }
        for (const char* type : {"pan_started", "pan_ended"}) {
            busHandles.push_back(r51core::managers::GlobalEventManager::instance().addEventListener(
                type, [this, type](platform::Event&) { log.push_back(type); }));
        }
        gpuBusHandle = r51core::managers::GlobalGpuEventManager::instance().addEventListener(
            "STRUCTURE_TRANSITION_COMPLETED", [this](platform::Event&) {
                log.push_back("STRUCTURE_TRANSITION_COMPLETED at " + std::to_string(now()));
            });
    }
    void TearDown() override {
        for (auto& h : busHandles) {
            r51core::managers::GlobalEventManager::instance().removeEventListener(h);
        }
        gpuBusHandle.remove();
        playing.reset();
        tutorialHandles.clear();
        vess::ui::transitions::TransitionManager::instance().reset();
        if (!hudHandles.empty()) {
            hudHandles.clear();
            auto hud = vess::ui::huds::WorldHUD::instance();
            if (auto* layer = hud->parent()) {
                layer->removeComponent(*hud);
            }
            vess::ui::huds::WorldHUD::resetInstance();
        }
        backend::seams::SeamRegistry::instance().restoreDefaults();
        vess::VessSharedGame::setGpuAppSize(0, 0);
        r51core::assets::AssetsLoaderManager::instance().reset();
        r51core::assets::AssetsCatalog::instance().reset();
        platform::FileStore::instance().waitForWorker();
        platform::FileStore::instance().reset();
        r51core::device::StageReference::setStage(nullptr);
        driver.reset();
        router.reset();
        time.reset();
    }

    // The UI shell puts the real world HUD on its layer; its comings and goings there, which the map
    // screens' view switches cause, go into the log.
    void watchTheWorldHud() {
        const auto& display = vess::ui::huds::WorldHUD::instance()->display();
        ASSERT_TRUE(display);
        for (const char* type : {platform::Event::ADDED, platform::Event::REMOVED}) {
            hudHandles.push_back(display->addEventListener(type, [this, type](platform::Event& e) {
                if (e.target() == e.currentTarget()) {
                    log.push_back(std::string("world HUD ") + type);
                }
            }));
        }
    }
    // A transition into `to` runs through the transition manager under real clouds (without a
    // cloud clip they cover at once), until a map says it has loaded; its end goes into the log.
    void startTransitionTo(const std::string& to) {
        auto& transitions = vess::ui::transitions::TransitionManager::instance();
        transitions.startTransition(
            vess::ui::transitions::CloudsTransition::create(),
            [this, &transitions, to] {
                log.push_back("transition to " + to + " complete");
                transitions.clear();
            },
            "elsewhere", to);
    }

    [[nodiscard]] long now() { return static_cast<long>(time->clock().nowMs() - start); }
    void advance(double ms) { time->advance(ms); }
    void press(double x, double y) {
        display->handlePointerMove(x, y);
        display->handlePointerDown(x, y);
    }
    void moveTo(double x, double y) { display->handlePointerMove(x, y); }
    void release(double x, double y) { display->handlePointerUp(x, y); }
    // A drag along x, then along y, in steps of at most `step` pixels.
    void drag(double x0, double y0, double x1, double y1, double step = 20) {
        press(x0, y0);
        double x = x0, y = y0;
        auto toward = [step](double from, double to) {
            return to > from ? std::min(to, from + step) : std::max(to, from - step);
        };
        while (x != x1) {
            moveTo(x = toward(x, x1), y);
        }
        while (y != y1) {
            moveTo(x, y = toward(y, y1));
        }
        release(x1, y1);
    }

    testsupport::TempDir folders;
    std::unique_ptr<testsupport::VirtualTime> time;
    double start = 0;
    std::shared_ptr<platform::Stage> display;
    std::shared_ptr<platform::gpu::Stage> gpu;
    std::unique_ptr<platform::gpu::InputRouter> router;
    std::unique_ptr<platform::gpu::FrameDriver> driver;
    std::shared_ptr<platform::gpu::Sprite> gpuRoot;
    std::shared_ptr<platform::Sprite> displayRoot;
    std::vector<platform::ScopedListener> tutorialHandles;
    // A tutorial the test makes play.
    std::unique_ptr<tutorialtest::TutorialTestRun> playing;
    std::vector<std::string> log;
    std::vector<platform::ListenerHandle> busHandles;
    std::vector<platform::ScopedListener> hudHandles;
    platform::ListenerHandle gpuBusHandle;
};

} // namespace mapscreentest
