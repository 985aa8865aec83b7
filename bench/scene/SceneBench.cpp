// A scene's art from the flow's load call to the first frame, on the generator's 300-object
// benchmark scene: loaded again with the bundle in the disk cache and nowhere in memory (the path of
// a scene entered for the first time in a run; "cdn_requests/load" stays 0), and replayed from the
// run's cache of trees (the path of play-again). Each case also runs with the GL batches dropped: our
// CPU work alone. The server's start call and the loader popup are not in it: their time is the
// network's and the popup's tween.
//
// The loads are turned as the game turns them: the main loop with its disk work, and the GPU
// stage's frames, in whose frame-time window the scene's textures are made (a loop that turns only
// the main loop never sees the tree ready).
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include <benchmark/benchmark.h>

#include "AssetFiles.h"
#include "BundleWriter.h"
#include "ContentGenerator.h"
#include "assets/data/AssetObject.h"
#include "assets/loader/BaseAssetLoader.h"
#include "assets/textures/MasterTextureManager.h"
#include "assets/utils/TimeWindowUtils.h"
#include "backend/VO/SceneVO.h"
#include "platform/core/MainLoop.h"
#include "platform/gpu/Stage.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpTransport.h"
#include "platform/render/Renderer.h"
#include "platform/storage/FileStore.h"
#include "r51core/assets/AssetsContentManager.h"
#include "r51core/assets/AssetsDescriptorManager.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"
#include "support/BenchMain.h"
#include "support/DiskCdn.h"
#include "support/GeneratedWorld.h"
#include "support/HeadlessGl.h"
#include "vess/HOG/helper/AssetPaths.h"
#include "vess/HOG/helper/HOGAssetLoader.h"
#include "vess/HOG/helper/HogScene.h"
#include "vess/HOG/helper/HogSceneCacher.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

constexpr int W = 960;
constexpr int H = 640;
constexpr double FRAME_S = 1.0 / 60;

struct Gl : benchsupport::HeadlessGl {
    Gl() : HeadlessGl(W, H) {}
    ~Gl() { assets::textures::MasterTextureManager::instance().reset(); }
};

using benchsupport::DiskCdn;

// The generated world on disk, read by the asset pipeline from its CDN into the disk cache.
struct Content {
    fs::path dir = fs::temp_directory_path() / "vess-bench-scene";
    std::shared_ptr<DiskCdn> cdn = std::make_shared<DiskCdn>(dir);
    Content() {
        contentgen::ContentGenerator generator(1);
        generator.setAssetFiles(
            contentgen::assetFilesOf(vess::datatypes::VessAssetDescriptorEnum::contentManifest()));
        generator.write(dir);
        benchsupport::openGeneratedWorld(dir, DiskCdn::BASE);
        net::HttpClient::instance().setTransport(cdn);
        r51core::assets::AssetsContentManager::instance().activate(true);
        if (!vess::HOG::helper::AssetPaths::HOG_SCENE_FOLDER) {
            vess::HOG::helper::AssetPaths::initializePaths();
        }
    }
    ~Content() {
        net::HttpClient::instance().setTransport(nullptr);
        benchsupport::closeGeneratedWorld(dir);
    }
};

// Let go by main() while the singletons it resets are still there.
std::unique_ptr<Content> held;

backend::VO::SceneVO benchScene() {
    backend::VO::SceneVO s;
    s.name = std::string(contentgen::BENCH_SCENE);
    s.asset_path = std::string(contentgen::BENCH_SCENE);
    return s;
}

// Loads through the cacher, turning the loop and the stage's frames until the tree is ready; false
// on a failure or after 30 s.
bool load(vess::HOG::helper::HogSceneCacher& cacher, gpu::Stage& stage) {
    // Held by the callbacks too: a load still running at the deadline may answer later.
    auto ready = std::make_shared<bool>(false), failed = std::make_shared<bool>(false);
    cacher.loadScene(
        benchScene(), [ready] { *ready = true; }, [failed] { *failed = true; });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!*ready && !*failed && std::chrono::steady_clock::now() < deadline) {
        MainLoop::instance().iterate();
        FileStore::instance().waitForWorker();
        stage.advanceTime(FRAME_S);
    }
    return *ready;
}

void frame(Gl& gl, bool discard) {
    gl.renderer->beginFrame(0);
    gl.renderer->endFrame();
    if (!discard) {
        gl.renderer->present();
    }
}

void run(benchmark::State& state, bool replay, bool discard) {
    std::unique_ptr<Gl> gl;
    try {
        gl = std::make_unique<Gl>();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    if (!held) {
        held = std::make_unique<Content>();
    }
    auto stage = std::make_shared<gpu::Stage>(W, H, 0x000000);
    assets::utils::TimeWindowUtils::setStage(stage);
    stage->attachTo(*gl->renderer);
    gl->renderer->batcher().setDiscard(discard);
    {
        // The first load fills the disk cache; it is not measured.
        vess::HOG::helper::HogSceneCacher cacher;
        if (!load(cacher, *stage)) {
            state.SkipWithError("the benchmark scene did not load");
            return;
        }
        const auto tree = cacher.getHogScene(contentgen::BENCH_SCENE);
        state.counters["objects"] = double(tree->rootObj() ? tree->rootObj()->numChildren() : 0);
        const int servedBefore = held->cdn->served;
        const auto bundle = r51core::assets::AssetsDescriptorManager::instance().makeAssetDescriptor(
            vess::HOG::helper::HOGAssetLoader::SCENE_ASSET_PATH + std::string(contentgen::BENCH_SCENE) + "/" +
                vess::HOG::helper::HOGAssetLoader::HOG_SCENE_SUBFOLDER +
                assets::loader::BaseAssetLoader::SCENE_DESCRIBER_NAME,
            {}, false, {}, {}, 0, true);
        bool loaded = true;
        for (auto _ : state) {
            if (replay) {
                // Play-again: the cached tree restored and reported within the call.
                tree->restore();
            } else {
                // A new scene entry: the tree and the bundle's bytes in memory go, its file stays.
                state.PauseTiming();
                cacher.dispose();
                r51core::assets::AssetsLoaderManager::instance().deleteContent(bundle);
                state.ResumeTiming();
            }
            loaded = load(cacher, *stage) && loaded;
            auto shown = cacher.getHogScene(contentgen::BENCH_SCENE);
            stage->addChild(shown);
            frame(*gl, discard);
            stage->removeChild(shown.get());
        }
        if (!loaded) {
            state.SkipWithError("a load of the benchmark scene failed");
        }
        state.counters["cdn_requests/load"] =
            benchmark::Counter(double(held->cdn->served - servedBefore) / double(state.iterations()));
        cacher.dispose();
    }
    gl->renderer->setUnderlay(nullptr);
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

int main(int argc, char** argv) {
    return benchsupport::runBenchmarks(argc, argv, [] { held.reset(); });
}
