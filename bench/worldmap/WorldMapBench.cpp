// The test map screen on the generator's benchmark world (20 baked layers of 15 pictures, 30
// animated clips, 200 objects on endless tweens), measured as the GPU layer's scene is: whole
// headless frames, and our CPU work alone with the batches dropped before GL.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "ContentGenerator.h"
#include "MapArt.h"
#include "assets/data/AssetClip.h"
#include "assets/loader/BaseAssetLoader.h"
#include "assets/textures/MasterTextureManager.h"
#include "assets/utils/TimeWindowUtils.h"
#include "platform/core/MainLoop.h"
#include "platform/gpu/ContextRegistry.h"
#include "platform/gpu/Juggler.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/Stage.h"
#include "platform/gpu/Tween.h"
#include "platform/render/RenderWindow.h"
#include "platform/render/Renderer.h"
#include "platform/storage/FileStore.h"
#include "r51core/Game.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"
#include "support/BenchMain.h"
#include "support/GeneratedWorld.h"
#include "support/HeadlessGl.h"
#include "vess/VessSharedGame.h"
#include "vess/screens/map/TestMapScreen.h"
#include "vess/ui/LayerEnum.h"
#include "vess/worldengine/WorldObjectRenderer.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

constexpr int W = 960;
constexpr int H = 640;

struct Gl : benchsupport::HeadlessGl {
    Gl() : HeadlessGl(W, H) {}
    // This body runs before the HeadlessGl base is destroyed, so the texture manager is reset
    // while the base object still exists.
    ~Gl() { assets::textures::MasterTextureManager::instance().reset(); }
};

// The generated world on disk, read by the asset pipeline through file URLs.
struct World {
    fs::path dir = fs::temp_directory_path() / "vess-bench-worldmap";
    // The files must be written before the world is opened, because the URL handed over points
    // into that directory. The path is made absolute first, as a file URL needs.
    World() {
        contentgen::ContentGenerator(1).write(dir);
        benchsupport::openGeneratedWorld(dir, "file://" + fs::absolute(dir).string() + "/");
    }
    ~World() { benchsupport::closeGeneratedWorld(dir); }
};

// The function-local static gives runFrames and main the same pointer. It stays null until a run
// first needs the world.
std::unique_ptr<World>& heldWorld() {
    static std::unique_ptr<World> world;
    return world;
}

struct Map {
    std::shared_ptr<gpu::Stage> stage = std::make_shared<gpu::Stage>(W, H, 0x336699);
    std::shared_ptr<gpu::Sprite> root = std::make_shared<gpu::Sprite>();
    std::shared_ptr<vess::screens::map::TestMapScreen> screen;

    // Builds the screen, drives loading to its end, then starts the animations. Returns false on a
    // timeout or when the number of movers found is not the expected one.
    bool load() {
        stage->addChild(root);
        assets::utils::TimeWindowUtils::setStage(stage);
        vess::ui::LayerEnum::initializeStage3D(root);
        vess::VessSharedGame::setGpuAppSize(W, H);
        using vess::screens::WorldScreen;
        using vess::screens::map::TestMapObject;
        // The argument matches the one World gives ContentGenerator, and the folders listed here
        // are what the screen is asked to load.
        const auto world = contentgen::benchmarkWorld(1);
        std::vector<TestMapObject> objects;
        for (const auto& o : world.layers)
            objects.push_back({o.folder, o.x, o.y, WorldScreen::BACKGROUND_OBJECT, o.layerIndex});
        for (const auto& o : world.clips)
            objects.push_back({o.folder, o.x, o.y, WorldScreen::CONTENT_OBJECT, o.layerIndex});
        for (const auto& o : world.movers)
            objects.push_back({o.folder, o.x, o.y, WorldScreen::FOREGROUND_OBJECT, o.layerIndex});
        screen = std::make_shared<vess::screens::map::TestMapScreen>(objects, world.width, world.height);
        screen->setParentDOC(root);
        screen->build();
        root->addChild(screen);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // Nothing else drives the loading here, so each pass runs the main loop, waits for the
        // file worker and advances the stage by one 60 Hz step. The 60 second deadline keeps a
        // stalled load from hanging the benchmark.
        while (!screen->isLoaded() && std::chrono::steady_clock::now() < deadline) {
            MainLoop::instance().iterate();
            FileStore::instance().waitForWorker();
            stage->advanceTime(1.0 / 60);
        }
        // Tests the screen, not the clock, so a load that finishes on the last pass still counts.
        if (!screen->isLoaded())
            return false;
        screen->flattenLayer(WorldScreen::BACKGROUND_OBJECT);
        screen->setScale(0.5);
        // The clips loop, the objects wander on endless tweens.
        for (const auto& e : screen->entities())
            if (auto clip = std::dynamic_pointer_cast<assets::data::AssetClip>(
                    e->renderer()->getChildForName("loop", true)))
                clip->play(true);
        // Counts only the movers, so it serves both as the seed for their targets and as the check
        // at the end.
        int i = 0;
        for (const auto& r : screen->plainRenderers()) {
            if (r->url().find("/mover/") == std::string::npos)
                continue;
            auto t = std::make_shared<gpu::Tween>(std::static_pointer_cast<gpu::DisplayObject>(r), 2.0,
                                                  "easeInOut");
            // Targets depend only on the index, so each run gets the same motion. In a world 1000
            // wide, mover 11 heads for x = 1067 % 1000 = 67. The integer width and height must not
            // be zero.
            t->animate("x", double((i * 97) % int(world.width)))
                .animate("y", double((i * 61) % int(world.height)));
            t->setRepeatCount(0);
            t->setReverse(true);
            stage->juggler().add(t);
            ++i;
        }
        return i == contentgen::BenchmarkWorld::MOVERS;
    }
    // Also runs after a failed load, when the screen may not have been created yet, hence the null
    // test.
    ~Map() {
        if (screen)
            screen->dispose();
        screen.reset();
        stage->removeChildren(0, -1, true);
        assets::utils::TimeWindowUtils::setStage(nullptr);
    }
};

void runFrames(benchmark::State& state, bool discard) {
    std::unique_ptr<Gl> gl;
    try {
        // A context that cannot be created marks the benchmark as skipped with the reason, and the
        // world is not written.
        gl = std::make_unique<Gl>();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    // Written and set up once for the process, released before the singletons it set up go.
    static std::unique_ptr<World>& world = heldWorld();
    // The benchmark library may call this function several times while it settles on an iteration
    // count. The context and map are rebuilt on each call, but the files are not.
    if (!world) {
        world = std::make_unique<World>();
    }
    {
        // Declared after gl, so the map is destroyed first, on the early return too. Loading stays
        // outside the timed loop.
        Map map;
        if (!map.load()) {
            state.SkipWithError("the benchmark world did not load");
            return;
        }
        map.stage->attachTo(*gl->renderer);
        gl->renderer->batcher().setDiscard(discard);
        for (auto _ : state) {
            // A fixed step ties the animation to the iteration count, not to how fast the machine
            // runs.
            map.stage->advanceTime(1.0 / 60);
            gl->renderer->beginFrame(0);
            gl->renderer->endFrame();
            if (!discard)
                gl->renderer->present();
        }
        // Averages over the run: 6000 calls in 200 iterations would show as 30.
        state.counters["draw_calls/frame"] =
            benchmark::Counter(double(gl->renderer->batcher().drawCalls()) / double(state.iterations()));
        gl->renderer->setUnderlay(nullptr);
    }
}

// Whole frames, GL included.
void BM_TestMapFrameHeadless(benchmark::State& state) {
    runFrames(state, false);
}
// Our CPU work only: tweens, clips, the tree walk, transforms and batching; batches are dropped.
void BM_TestMapCpuOnlyHeadless(benchmark::State& state) {
    runFrames(state, true);
}

} // namespace

BENCHMARK(BM_TestMapFrameHeadless)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TestMapCpuOnlyHeadless)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // The reset does nothing if no benchmark created the world, for instance when a filter
    // excluded both.
    return benchsupport::runBenchmarks(argc, argv, [] { heldWorld().reset(); });
}
