// The scene view on a headless window: a 2048 x 1536 scene of 300 pieces, zoomed by the tablet
// camera and panned a little every frame, with 20 found objects always in flight to their tile.
// Measured as the GPU layer's scene is: whole frames, and our CPU work alone with the batches
// dropped before GL. The particle art is not on disk here, so the bursts and trails stay empty:
// what is measured is the camera, the flights and the scene's drawing.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/gpu/ContextRegistry.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/Stage.h"
#include "platform/gpu/Touch.h"
#include "platform/render/RenderWindow.h"
#include "platform/render/Renderer.h"
#include "platform/storage/FileStore.h"
#include "r51core/Game.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"
#include "r51core/device/StageReference.h"
#include "support/HeadlessGl.h"
#include "vess/HOG/effects/FoundObjectAnimator.h"
#include "vess/HOG/helper/BasePinchZoomHelper.h"
#include "vess/HOG/helper/ICameraSurround.h"
#include "vess/VessSharedGame.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

constexpr int W = 960;
constexpr int H = 640;
constexpr int PIECES = 300;
constexpr int FLIGHTS = 20;

struct Gl : benchsupport::HeadlessGl {
    Gl() : HeadlessGl(W, H) {}
};

// The scene HUD: 100 points high, every object's tile at the top right.
struct Hud : vess::HOG::helper::ICameraSurround {
    std::shared_ptr<DisplayObject> tile;
    [[nodiscard]] bool hasHud() const override { return true; }
    [[nodiscard]] double getHudHeight() override { return 100; }
    void resizeHandler() override {}
    void setSelectedMiniMapRegion(std::int32_t) override {}
    void cullItemsInRegion(std::int32_t) override {}
};

// The asset pipeline pointed at an empty CDN, so that the effects ask and quietly get nothing.
struct Pipeline {
    fs::path dir = fs::temp_directory_path() / "vess-bench-sceneview";
    Pipeline() {
        fs::create_directories(dir);
        std::ofstream(dir / "flashAssets.xml") << "<allAssets/>";
        auto& files = FileStore::instance();
        for (auto root : {FileRoot::Application, FileRoot::Storage, FileRoot::Cache, FileRoot::Documents}) {
            files.setRoot(root, dir);
        }
        auto vars = amf::Value::object();
        vars.set("cdnURL", "file:///nonexistent/");
        vars.set("cdnCount", 1);
        vars.set("appLocale", "en_us");
        vars.set("bypass_versioning", true);
        r51core::Game::setFlashVars(vars);
        r51core::assets::AssetsCatalog::instance().initialize();
        r51core::assets::AssetsLoaderManager::instance().initialize(
            [](const r51core::assets::IAssetDescriptor& ad) {
                return r51core::assets::AssetsCatalog::instance().getAssetURL(ad);
            });
    }
    ~Pipeline() {
        r51core::assets::AssetsLoaderManager::instance().reset();
        r51core::assets::AssetsCatalog::instance().reset();
        FileStore::instance().waitForWorker();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

void runFrames(benchmark::State& state, bool discard) {
    std::unique_ptr<Gl> gl;
    try {
        gl = std::make_unique<Gl>();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    // Per case: at process exit the pipeline's singletons may already be gone.
    Pipeline pipeline;
    auto display = std::make_shared<Stage>(W, H);
    r51core::device::StageReference::setStage(display.get());
    r51core::device::StageReference::setStageUIscaleX(1);
    vess::VessSharedGame::setGpuAppSize(W, H);
    auto hud = std::make_shared<Hud>();
    auto tile = std::make_shared<Sprite>();
    tile->setX(800);
    tile->setY(20);
    display->addChild(tile);
    hud->tile = tile;
    {
        auto stage = std::make_shared<gpu::Stage>(W, H, 0x203040);
        auto scene = std::make_shared<gpu::Sprite>();
        std::vector<std::shared_ptr<gpu::Quad>> pieces;
        for (int i = 0; i < PIECES; ++i) {
            auto q = std::make_shared<gpu::Quad>(40 + (i * 37) % 120, 30 + (i * 53) % 90,
                                                 0xFF000000u | (i * 2654435761u));
            q->setName("piece" + std::to_string(i));
            q->setX((i * 211) % 1980);
            q->setY((i * 149) % 1480);
            scene->addChild(q);
            pieces.push_back(q);
        }
        stage->addChild(scene);
        vess::HOG::helper::BasePinchZoomHelper camera(scene, -1, -1, hud.get());
        camera.initScene();
        for (int notch = 0; notch < 4; ++notch) {
            camera.tryZoom();
        }
        std::vector<std::shared_ptr<vess::HOG::effects::FoundObjectAnimator>> flights(FLIGHTS);
        int next = 0;
        double pan = 3;
        long frame = 0;
        stage->attachTo(*gl->renderer);
        gl->renderer->batcher().setDiscard(discard);
        for (auto _ : state) {
            for (auto& flight : flights) {
                if (!flight || flight->finished()) {
                    auto& piece = pieces[static_cast<std::size_t>(next++ % PIECES)];
                    if (piece->parent() == nullptr) {
                        scene->addChild(piece);
                    }
                    flight = vess::HOG::effects::FoundObjectAnimator::start(piece, next, 1, {hud->tile, {}});
                }
            }
            if (++frame % 120 == 0) {
                pan = -pan;
            }
            gpu::Touch touch;
            touch.globalX = pan;
            camera.onTouchPhaseMoved(touch);
            stage->advanceTime(1.0 / 60);
            MainLoop::instance().iterate();
            gl->renderer->beginFrame(0);
            gl->renderer->endFrame();
            if (!discard) {
                gl->renderer->present();
            }
        }
        state.counters["draw_calls/frame"] =
            benchmark::Counter(double(gl->renderer->batcher().drawCalls()) / double(state.iterations()));
        gl->renderer->setUnderlay(nullptr);
        camera.dispose();
        stage->removeChildren(0, -1, true);
    }
    r51core::device::StageReference::setStage(nullptr);
}

// Whole frames, GL included.
void BM_CameraAndFlights(benchmark::State& state) {
    runFrames(state, false);
}
// Our CPU work only: the camera, the flights' tweens, the tree walk and batching.
void BM_CameraAndFlightsCpuOnly(benchmark::State& state) {
    runFrames(state, true);
}

} // namespace

BENCHMARK(BM_CameraAndFlights)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CameraAndFlightsCpuOnly)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
