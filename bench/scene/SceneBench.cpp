// A scene's art from its bundle to the first frame, on the generator's 300-object benchmark
// scene: loaded again with the bundle and its texture in the disk cache (the path of a scene
// entered for the first time in a run), and replayed from the run's cache of trees (the path of
// play-again). Each case also runs with the GL batches dropped: our CPU work alone.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "BundleWriter.h"
#include "ContentGenerator.h"
#include "assets/data/AssetObject.h"
#include "assets/loader/BaseAssetLoader.h"
#include "assets/textures/MasterTextureManager.h"
#include "assets/utils/TimeWindowUtils.h"
#include "backend/VO/SceneVO.h"
#include "platform/core/MainLoop.h"
#include "platform/gpu/ContextRegistry.h"
#include "platform/gpu/Stage.h"
#include "platform/render/RenderWindow.h"
#include "platform/render/Renderer.h"
#include "platform/storage/FileStore.h"
#include "r51core/Game.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/assets/AssetsContentManager.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"
#include "vess/HOG/helper/AssetPaths.h"
#include "vess/HOG/helper/HogScene.h"
#include "vess/HOG/helper/HogSceneCacher.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

constexpr int W = 960;
constexpr int H = 640;

struct Gl {
    std::unique_ptr<render::RenderWindow> window;
    std::unique_ptr<render::Renderer> renderer;
    Gl() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        render::RenderWindowOptions o;
        o.width = W;
        o.height = H;
        o.headless = true;
        o.vsync = false;
        o.resizable = false;
        window = std::make_unique<render::RenderWindow>(o);
        renderer = std::make_unique<render::Renderer>(*window);
        gpu::ContextRegistry::instance().attach(*renderer);
    }
    ~Gl() {
        assets::textures::MasterTextureManager::instance().reset();
        gpu::ContextRegistry::instance().reset();
    }
};

// The generated content on disk, read by the asset pipeline through file URLs into the disk cache.
struct Content {
    fs::path dir = fs::temp_directory_path() / "vess-bench-scene";
    Content() {
        contentgen::ContentGenerator(1).write(dir);
        auto& files = FileStore::instance();
        fs::create_directories(dir / ".bench");
        for (auto root : {FileRoot::Application, FileRoot::Storage, FileRoot::Cache, FileRoot::Documents})
            files.setRoot(root, dir / ".bench");
        files.setRoot(FileRoot::Application, dir / "app");
        auto vars = amf::Value::object();
        vars.set("cdnURL", "file://" + fs::absolute(dir).string() + "/");
        vars.set("cdnCount", 1);
        vars.set("appLocale", "en_us");
        vars.set("bypass_versioning", true);
        r51core::Game::setFlashVars(vars);
        auto& catalog = r51core::assets::AssetsCatalog::instance();
        catalog.uiScaleString = "1x";
        catalog.scaleString = "1x";
        catalog.initialize();
        r51core::assets::AssetsLoaderManager::instance().initialize(
            [](const r51core::assets::IAssetDescriptor& ad) {
                return r51core::assets::AssetsCatalog::instance().getAssetURL(ad);
            });
        assets::loader::BaseAssetLoader::registerClasses();
        r51core::assets::AssetsContentManager::instance().activate(true);
        if (!vess::HOG::helper::AssetPaths::HOG_SCENE_FOLDER)
            vess::HOG::helper::AssetPaths::initializePaths();
    }
    ~Content() {
        r51core::assets::AssetsLoaderManager::instance().reset();
        r51core::assets::AssetsCatalog::instance().reset();
        FileStore::instance().waitForWorker();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

backend::VO::SceneVO benchScene() {
    backend::VO::SceneVO s;
    s.name = std::string(contentgen::BENCH_SCENE);
    s.asset_path = std::string(contentgen::BENCH_SCENE);
    return s;
}

// Loads through the cacher and turns the loop until the tree is ready; false on a failure or after
// 30 s.
bool load(vess::HOG::helper::HogSceneCacher& cacher) {
    // Held by the callbacks too: a load still running at the deadline may answer later.
    auto ready = std::make_shared<bool>(false), failed = std::make_shared<bool>(false);
    cacher.loadScene(benchScene(), [ready] { *ready = true; }, [failed] { *failed = true; });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!*ready && !*failed && std::chrono::steady_clock::now() < deadline) {
        MainLoop::instance().iterate();
        FileStore::instance().waitForWorker();
    }
    return *ready;
}

void frame(Gl& gl, bool discard) {
    gl.renderer->beginFrame(0);
    gl.renderer->endFrame();
    if (!discard)
        gl.renderer->present();
}

void run(benchmark::State& state, bool replay, bool discard) {
    std::unique_ptr<Gl> gl;
    try {
        gl = std::make_unique<Gl>();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    static Content content;
    auto stage = std::make_shared<gpu::Stage>(W, H, 0x000000);
    assets::utils::TimeWindowUtils::setStage(stage);
    stage->attachTo(*gl->renderer);
    gl->renderer->batcher().setDiscard(discard);
    {
        // The first load fills the disk cache; it is not measured.
        vess::HOG::helper::HogSceneCacher cacher;
        if (!load(cacher)) {
            state.SkipWithError("the benchmark scene did not load");
            return;
        }
        const auto tree = cacher.getHogScene(contentgen::BENCH_SCENE);
        state.counters["objects"] = double(tree->rootObj() ? tree->rootObj()->numChildren() : 0);
        for (auto _ : state) {
            if (replay) {
                // Play-again: the cached tree restored and reported within the call.
                tree->restore();
                load(cacher);
            } else {
                state.PauseTiming();
                cacher.dispose();
                state.ResumeTiming();
                load(cacher);
            }
            auto shown = cacher.getHogScene(contentgen::BENCH_SCENE);
            stage->addChild(shown);
            frame(*gl, discard);
            stage->removeChild(shown.get());
        }
        cacher.dispose();
    }
    stage->removeChildren(0, -1, true);
    assets::utils::TimeWindowUtils::setStage(nullptr);
}

void BM_LoadFromDiskCache(benchmark::State& state) {
    run(state, false, false);
}
void BM_LoadFromDiskCacheCpuOnly(benchmark::State& state) {
    run(state, false, true);
}
void BM_ReplayFromCache(benchmark::State& state) {
    run(state, true, false);
}
void BM_ReplayFromCacheCpuOnly(benchmark::State& state) {
    run(state, true, true);
}

} // namespace

BENCHMARK(BM_LoadFromDiskCache)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFromDiskCacheCpuOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplayFromCache)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplayFromCacheCpuOnly)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
