// The world map of a large generated world (30 kingdoms besides the hub: every island, cloud and
// building of its layout) and the hub's kingdom view with all its buildings, measured as the other
// map benchmarks are: whole headless frames, and our CPU work alone with the batches dropped.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "ContentGenerator.h"
#include "assets/loader/BaseAssetLoader.h"
#include "assets/textures/MasterTextureManager.h"
#include "assets/utils/TimeWindowUtils.h"
#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "platform/core/MainLoop.h"
#include "platform/gpu/ContextRegistry.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/Stage.h"
#include "platform/render/RenderWindow.h"
#include "platform/render/Renderer.h"
#include "platform/storage/FileStore.h"
#include "r51core/Game.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"
#include "vess/VessSharedGame.h"
#include "vess/entities/WorldObjectEntity.h"
#include "vess/entities/entityTypes/islands/IslandRenderer.h"
#include "vess/entities/entityTypes/structures/StructureRenderer.h"
#include "vess/screens/map/IslandMap.h"
#include "vess/screens/map/MapEntities.h"
#include "vess/screens/map/WorldLayoutReader.h"
#include "vess/screens/map/WorldMap.h"
#include "vess/ui/LayerEnum.h"

namespace fs = std::filesystem;
using namespace platform;
using vess::screens::map::IMapIsland;
using vess::screens::map::IMapStructure;
using vess::screens::map::WorldMap;

namespace {

constexpr int W = 960;
constexpr int H = 640;
constexpr int KINGDOMS = 30;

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

// The large world on disk, read by the asset pipeline through file URLs.
struct World {
    fs::path dir = fs::temp_directory_path() / "vess-bench-world";
    contentgen::ContentGenerator generator{1, KINGDOMS};
    World() {
        generator.write(dir);
        auto& files = FileStore::instance();
        fs::create_directories(dir / ".bench");
        for (auto root : {FileRoot::Application, FileRoot::Storage, FileRoot::Cache, FileRoot::Documents}) {
            files.setRoot(root, dir / ".bench");
        }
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
    }
    ~World() {
        r51core::assets::AssetsLoaderManager::instance().reset();
        r51core::assets::AssetsCatalog::instance().reset();
        FileStore::instance().waitForWorker();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    [[nodiscard]] std::string layout() const {
        std::ifstream in(dir / "catalog/assets/world/world_layout_v2.fla.xml");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

// A map object drawn by the game's island or building renderer.
class Drawn final : public vess::entities::WorldObjectEntity {
public:
    using Make = std::function<RendererPtr(WorldObjectEntity*, bool)>;
    explicit Drawn(Make m) : make_(std::move(m)) {}

protected:
    RendererPtr createZoomedRenderer() override { return make_(this, true); }
    RendererPtr createNonZoomedRenderer() override { return make_(this, false); }

private:
    Make make_;
};

struct Island final : IMapIsland {
    std::shared_ptr<const backend::VO::IslandTypeVO> type;
    std::shared_ptr<Drawn> drawn;
    [[nodiscard]] std::shared_ptr<vess::entities::WorldObjectEntity> entity() const override { return drawn; }
    [[nodiscard]] std::shared_ptr<const backend::VO::IslandTypeVO> islandType() const override {
        return type;
    }
    void addZeppelinToWorldView() override {}
    void destroy() override { drawn->destroy(); }
};

struct Building final : IMapStructure {
    std::string base;
    std::shared_ptr<Drawn> drawn;
    [[nodiscard]] std::shared_ptr<vess::entities::WorldObjectEntity> entity() const override { return drawn; }
    [[nodiscard]] std::string baseKey() const override { return base; }
    [[nodiscard]] std::string baseType() const override { return "normal"; }
    [[nodiscard]] bool exemptFromRendering() const override { return false; }
    void toggleCharStructure(bool) override {}
    void destroy() override { drawn->destroy(); }
};

struct Source final : vess::screens::map::IMapEntitySource {
    std::map<std::string, std::vector<std::shared_ptr<IMapStructure>>> buildings;
    explicit Source(const contentgen::ContentGenerator& g) {
        for (const auto& [kingdom, bases] : g.buildings()) {
            for (const auto& base : bases) {
                auto type = std::make_shared<backend::VO::StructureTypeVO>();
                type->key = base + "_1";
                type->base_structure = base;
                auto b = std::make_shared<Building>();
                b->base = base;
                b->drawn = std::make_shared<Drawn>([type](vess::entities::WorldObjectEntity* e, bool zoomed) {
                    return vess::worldengine::WorldObjectRenderer::create<
                        vess::entities::entityTypes::structures::StructureRenderer>(e, type, zoomed);
                });
                b->drawn->setLayerIndex(1020);
                buildings[kingdom].push_back(b);
            }
        }
    }
    std::shared_ptr<IMapIsland>
    createIslandEntity(const std::shared_ptr<const backend::VO::IslandTypeVO>& t) override {
        auto i = std::make_shared<Island>();
        i->type = t;
        i->drawn = std::make_shared<Drawn>([t](vess::entities::WorldObjectEntity* e, bool zoomed) {
            return vess::worldengine::WorldObjectRenderer::create<
                vess::entities::entityTypes::islands::IslandRenderer>(e, t, zoomed);
        });
        return i;
    }
    std::shared_ptr<vess::entities::WorldObjectEntity> createInteractiveEntity(const std::string&) override {
        return nullptr;
    }
    std::shared_ptr<IMapStructure>
    createFriendStructure(const std::shared_ptr<backend::VO::StructureVO>&) override {
        return nullptr;
    }
    std::vector<std::shared_ptr<IMapStructure>> structuresOfIsland(const std::string& key) override {
        return buildings[key];
    }
    [[nodiscard]] bool canShowIsland(const std::string&) const override { return true; }
    [[nodiscard]] bool isIslandCompleted(const std::string&) const override { return false; }
    [[nodiscard]] bool canSetNightMode(const std::string&) const override { return false; }
    std::shared_ptr<vess::worldengine::WorldObjectRenderer> createComingSoonBanner() override {
        return nullptr;
    }
    void onWorldMapReset() override {}
    [[nodiscard]] double layoutScale() const override { return 0.5; }
};

struct Scene {
    std::shared_ptr<gpu::Stage> stage = std::make_shared<gpu::Stage>(W, H, 0x336699);
    std::shared_ptr<gpu::Sprite> root = std::make_shared<gpu::Sprite>();
    std::shared_ptr<vess::screens::WorldScreen> screen;
    std::size_t islands = 0, clouds = 0, buildings = 0;

    template <class Done> bool pump(Done done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            MainLoop::instance().iterate();
            FileStore::instance().waitForWorker();
            stage->advanceTime(1.0 / 60);
        }
        return done();
    }
    // The world map, or (`kingdom`) the hub's kingdom view over it.
    bool load(World& world, bool kingdom) {
        stage->addChild(root);
        assets::utils::TimeWindowUtils::setStage(stage);
        vess::ui::LayerEnum::initializeStage3D(root);
        vess::VessSharedGame::setGpuAppSize(W, H);
        auto source = std::make_shared<Source>(world.generator);
        WorldMap::reset();
        WorldMap::setEntitySource(source);
        auto map = WorldMap::instance();
        map->setParentDOC(root);
        root->addChild(map);
        map->setLayout(*vess::screens::map::WorldLayoutReader::readText(world.layout()));
        WorldMap::IslandTypes types;
        for (const auto& k : world.generator.kingdoms()) {
            auto t = std::make_shared<backend::VO::IslandTypeVO>();
            t->key = k;
            t->asset_key = k;
            t->tier = 1;
            t->island_width = 256;
            t->island_height = 192;
            types.push_back(t);
        }
        map->createIslands(types);
        map->postSwitchTo();
        if (!pump([&] { return map->isLoaded() && !map->waitingToBeLoaded(); })) {
            return false;
        }
        islands = map->orderedIslands().size();
        clouds = map->worldBackgroundRenderers().size() + map->worldForegroundRenderers().size();
        for (const auto& i : map->orderedIslands()) {
            buildings += source->structuresOfIsland(*i->islandType()->key).size();
        }
        screen = map;
        if (!kingdom) {
            return true;
        }
        map->preSwitchFrom([](r51core::ui::Screen&) {});
        map->removeFromParent();
        auto hub = std::make_shared<vess::screens::map::IslandMap>(types.front(), source);
        hub->setParentDOC(root);
        root->addChild(hub);
        hub->refreshIslandPositions();
        hub->postSwitchTo();
        screen = hub;
        buildings = hub->orderedStructures().size();
        islands = 1;
        clouds = 0;
        return pump([&] { return hub->isLoaded(); });
    }
    ~Scene() {
        if (screen) {
            screen->dispose();
        }
        screen.reset();
        WorldMap::reset();
        WorldMap::setEntitySource(nullptr);
        stage->removeChildren(0, -1, true);
        assets::utils::TimeWindowUtils::setStage(nullptr);
    }
};

void runFrames(benchmark::State& state, bool kingdom, bool discard) {
    std::unique_ptr<Gl> gl;
    try {
        gl = std::make_unique<Gl>();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    static World world;
    {
        Scene scene;
        if (!scene.load(world, kingdom)) {
            state.SkipWithError("the large world did not load");
            return;
        }
        scene.stage->attachTo(*gl->renderer);
        gl->renderer->batcher().setDiscard(discard);
        for (auto _ : state) {
            scene.stage->advanceTime(1.0 / 60);
            gl->renderer->beginFrame(0);
            gl->renderer->endFrame();
            if (!discard) {
                gl->renderer->present();
            }
        }
        state.counters["draw_calls/frame"] =
            benchmark::Counter(double(gl->renderer->batcher().drawCalls()) / double(state.iterations()));
        state.counters["islands"] = double(scene.islands);
        state.counters["clouds"] = double(scene.clouds);
        state.counters["buildings"] = double(scene.buildings);
        gl->renderer->setUnderlay(nullptr);
    }
}

void BM_WorldMapFullFrame(benchmark::State& state) {
    runFrames(state, false, false);
}
void BM_WorldMapFullFrameCpuOnly(benchmark::State& state) {
    runFrames(state, false, true);
}
void BM_KingdomViewFullFrame(benchmark::State& state) {
    runFrames(state, true, false);
}
void BM_KingdomViewFullFrameCpuOnly(benchmark::State& state) {
    runFrames(state, true, true);
}

} // namespace

BENCHMARK(BM_WorldMapFullFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldMapFullFrameCpuOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KingdomViewFullFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KingdomViewFullFrameCpuOnly)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
