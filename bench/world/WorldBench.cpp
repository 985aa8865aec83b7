// The world map of a large generated world (30 kingdoms besides the hub: every island, cloud and
// building of its layout) and the hub's kingdom view with all its buildings, measured as the other
// map benchmarks are: whole headless frames, and our CPU work alone with the batches dropped.
// With the world HUD over the map (its display list drawn above the map's GPU layer), shown and in
// the middle of its slide in, the map's drawing and the HUD's are timed apart inside each frame.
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

#include "AssetFiles.h"
#include "ContentGenerator.h"
#include "assets/loader/BaseAssetLoader.h"
#include "assets/textures/MasterTextureManager.h"
#include "assets/utils/TimeWindowUtils.h"
#include "backend/VO/IslandTypeVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "gallerysupport/DiskCdn.h"
#include "platform/codec/Xml.h"
#include "platform/core/Clock.h"
#include "platform/core/MainLoop.h"
#include "platform/display/Stage.h"
#include "platform/gpu/ContextRegistry.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/Stage.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpTransport.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/RenderWindow.h"
#include "platform/render/Renderer.h"
#include "platform/storage/FileStore.h"
#include "r51core/Game.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/assets/AssetsContentManager.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"
#include "r51core/device/StageReference.h"
#include "r51core/events/TimeElapsedEvent.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/ui/base/text/CustomTextField.h"
#include "support/BenchMain.h"
#include "support/GeneratedWorld.h"
#include "support/HeadlessGl.h"
#include "vess/VessSharedGame.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/entities/WorldObjectEntity.h"
#include "vess/entities/entityTypes/islands/IslandRenderer.h"
#include "vess/entities/entityTypes/structures/StructureRenderer.h"
#include "vess/screens/map/IslandMap.h"
#include "vess/screens/map/MapEntities.h"
#include "vess/screens/map/WorldLayoutReader.h"
#include "vess/screens/map/WorldMap.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/base/managers/UILayoutManager.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/huds/WorldHudUISprite.h"

namespace fs = std::filesystem;
using namespace platform;
using vess::screens::map::IMapIsland;
using vess::screens::map::IMapStructure;
using vess::screens::map::WorldMap;

namespace {

constexpr int W = 960;
constexpr int H = 640;
constexpr int KINGDOMS = 30;

// The destructor body runs before the base's, so the master textures are released while the
// window, the renderer and the context still exist.
struct Gl : benchsupport::HeadlessGl {
    Gl() : HeadlessGl(W, H) {}
    ~Gl() { assets::textures::MasterTextureManager::instance().reset(); }
};

using gallerysupport::DiskCdn;

// The large world on disk: the packaged files read from the application folder, the rest from the
// generated CDN.
struct World {
    fs::path dir = fs::temp_directory_path() / "vess-bench-world";
    contentgen::ContentGenerator generator{1, KINGDOMS};
    // The order matters: the asset list is set before the files are written, and the disk
    // transport is in place before the pipeline is opened on its base URL.
    World() {
        // The art the game's descriptors name (the HUD's among it), as the generator's command
        // writes it; without it the HUD waits for libraries that are not there.
        generator.setAssetFiles(
            contentgen::assetFilesOf(vess::datatypes::VessAssetDescriptorEnum::contentManifest()));
        generator.write(dir);
        net::HttpClient::instance().setTransport(std::make_shared<DiskCdn>(dir));
        benchsupport::openGeneratedWorld(dir, DiskCdn::BASE);
    }
    // The pipeline closes first, which waits for the file store's worker and removes the folder;
    // the transport is taken away after that.
    ~World() {
        benchsupport::closeGeneratedWorld(dir);
        net::HttpClient::instance().setTransport(nullptr);
    }
    // One per process, shared by the cases, and let go by main() while the singletons it resets are
    // still there (at static destruction some are gone).
    static std::unique_ptr<World>& held() {
        // Returned by reference so that main() can empty it. It stays null until shared() first
        // asks for the world.
        static std::unique_ptr<World> world;
        return world;
    }
    // Generates the world on first use, so a run whose selected cases do not need it writes
    // nothing. Later cases reuse the same files and generator.
    static World& shared() {
        if (!held()) {
            held() = std::make_unique<World>();
        }
        return *held();
    }
    // Reads the file anew on each call; a file that cannot be opened gives an empty string.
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
    // The entity does not know what it draws: the function passed in makes the renderer, and its
    // flag says whether the zoomed (true) or the non-zoomed (false) one is asked for.
    explicit Drawn(Make m) : make_(std::move(m)) {}

protected:
    RendererPtr createZoomedRenderer() override { return make_(this, true); }
    RendererPtr createNonZoomedRenderer() override { return make_(this, false); }

private:
    Make make_;
};

// Pairs an island type with the entity that draws it. `drawn` has to be set before destroy() is
// called, which forwards to it; Source sets both right after making the object.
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

// The building's counterpart of Island: it carries the base key, and destroy() likewise needs
// `drawn` to be set.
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

// Stands in for the game's own state when the map asks for entities. Buildings are made up front
// from the generator's lists, islands when the map asks for them, and the remaining questions get
// fixed answers, so the scene does not depend on a player's progress.
struct Source final : vess::screens::map::IMapEntitySource {
    std::map<std::string, std::vector<std::shared_ptr<IMapStructure>>> buildings;
    // Makes one building per base listed for a kingdom. The type's key is the base with "_1"
    // added, so a base "mill" gets the key "mill_1" and keeps "mill" as its base structure.
    explicit Source(const contentgen::ContentGenerator& g) {
        for (const auto& [kingdom, bases] : g.buildings()) {
            for (const auto& base : bases) {
                auto type = std::make_shared<backend::VO::StructureTypeVO>();
                type->key = base + "_1";
                type->base_structure = base;
                auto b = std::make_shared<Building>();
                b->base = base;
                // Captures the type by shared pointer, because the renderer is made later, when
                // the entity asks for it, and the loop's own reference is gone by then.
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
        // As with the buildings, the renderer is put off until the entity asks for it, and the
        // lambda keeps the island type alive until then.
        auto i = std::make_shared<Island>();
        i->type = t;
        i->drawn = std::make_shared<Drawn>([t](vess::entities::WorldObjectEntity* e, bool zoomed) {
            return vess::worldengine::WorldObjectRenderer::create<
                vess::entities::entityTypes::islands::IslandRenderer>(e, t, zoomed);
        });
        return i;
    }
    // This world has no interactive entities, friend structures or coming-soon banners; the
    // methods for them return null.
    std::shared_ptr<vess::entities::WorldObjectEntity> createInteractiveEntity(const std::string&) override {
        return nullptr;
    }
    std::shared_ptr<IMapStructure>
    createFriendStructure(const std::shared_ptr<backend::VO::StructureVO>&) override {
        return nullptr;
    }
    std::vector<std::shared_ptr<IMapStructure>> structuresOfIsland(const std::string& key) override {
        // A kingdom without buildings gets an empty list, which operator[] also stores under its
        // key. The returned vector is a copy, but its pointers name the same Building objects on
        // each call, so the map and the kingdom view share them.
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

// Holds the GPU stage and the screen under test. load() is called once and fills it, pump()
// repeats step() until a condition holds, and the destructor takes the screen and the map's global
// state down again. The three counts are reported beside the timings, so a change in the size of
// the scene shows in the results.
struct Scene {
    std::shared_ptr<gpu::Stage> stage = std::make_shared<gpu::Stage>(W, H, 0x336699);
    std::shared_ptr<gpu::Sprite> root = std::make_shared<gpu::Sprite>();
    std::shared_ptr<vess::screens::WorldScreen> screen;
    std::size_t islands = 0, clouds = 0, buildings = 0;

    // One frame's worth of the loop: on the HUD's virtual clock a whole frame of it, else one pass.
    void step() {
        auto& loop = MainLoop::instance();
        // Which branch runs depends on VirtualLoop: with it alive the loop moves by exactly 1000 /
        // 60 ms, without it the real clock decides how much time has passed.
        if (loop.virtualClock() != nullptr) {
            loop.advance(1000.0 / 60);
        } else {
            loop.iterate();
        }
        // Waits for file work inside the frame, so that loading does not depend on how fast the
        // disk is. Pending work is checked again after each poll, since handling one result can
        // queue more; the limit of 100 rounds keeps a long chain from holding up the frame for
        // good.
        for (int i = 0; i < 100 && FileStore::instance().hasPendingWork(); ++i) {
            FileStore::instance().waitForWorker();
            loop.poll();
        }
        // The GPU stage gets the same 1/60 s as the virtual loop above, after the loop has run, so
        // its animations see what arrived in this frame.
        stage->advanceTime(1.0 / 60);
    }
    // `done` is called before each step and once more at the end, so it must bear repeated calls;
    // runHudFrames uses this to tick the HUD from inside it. The limit is 60 s of real time even
    // on the virtual clock, and a condition met by the last step still counts as success.
    template <class Done> bool pump(Done done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            step();
        }
        return done();
    }
    // The world map, or (`kingdom`) the hub's kingdom view over it.
    bool load(World& world, bool kingdom) {
        // The stage and root are set up before any map exists, since the map and the layers are
        // then hung under this root.
        stage->addChild(root);
        assets::utils::TimeWindowUtils::setStage(stage);
        vess::ui::LayerEnum::initializeStage3D(root);
        vess::VessSharedGame::setGpuAppSize(W, H);
        auto source = std::make_shared<Source>(world.generator);
        // Drops the map of an earlier case and sets the new source before instance() is asked for,
        // so each case works on a map with its own source.
        WorldMap::reset();
        WorldMap::setEntitySource(source);
        auto map = WorldMap::instance();
        map->setParentDOC(root);
        root->addChild(map);
        map->setLayout(*vess::screens::map::WorldLayoutReader::readText(world.layout()));
        // One type per generated kingdom, all of the same tier and size, with the kingdom's name
        // as both key and art key. The key must be set: the building count below dereferences it.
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
        // Both conditions are needed before the scene is measured: the map reports itself loaded
        // and is no longer waiting to be.
        if (!pump([&] { return map->isLoaded() && !map->waitingToBeLoaded(); })) {
            return false;
        }
        islands = map->orderedIslands().size();
        clouds = map->worldBackgroundRenderers().size() + map->worldForegroundRenderers().size();
        // Asks the source, not the map, for the buildings: the sum over the ordered islands, so
        // two islands with 5 and 7 buildings give 12.
        for (const auto& i : map->orderedIslands()) {
            buildings += source->structuresOfIsland(*i->islandType()->key).size();
        }
        // Hands the screen to the destructor, which disposes whatever `screen` names.
        screen = map;
        if (!kingdom) {
            return true;
        }
        // The map is loaded first even for the kingdom view, then left and taken off the root, so
        // that its islands and clouds are not drawn in the measured frames. Nothing has to follow
        // the switch, hence the empty callback.
        map->preSwitchFrom([](r51core::ui::Screen&) {});
        map->removeFromParent();
        // The first generated kingdom is used as the hub, so the list of types must not be empty.
        auto hub = std::make_shared<vess::screens::map::IslandMap>(types.front(), source);
        hub->setParentDOC(root);
        root->addChild(hub);
        hub->refreshIslandPositions();
        hub->postSwitchTo();
        screen = hub;
        // Replaces the map's counts with those of this view: one island, no clouds, and the
        // structures the hub has ordered.
        buildings = hub->orderedStructures().size();
        islands = 1;
        clouds = 0;
        return pump([&] { return hub->isLoaded(); });
    }
    // The screen is disposed before the last references go, and the map singleton is reset before
    // its source is cleared. The time window helper lets go of the stage at the end, as the stage
    // dies with this object.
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

// Measures frames of the map or, with `kingdom`, of the hub's view. With `discard` the batches are
// dropped and nothing is presented, which leaves the CPU side. The measured loop advances the
// stage without running the main loop, so timers and file work stay out of the figures.
void runFrames(benchmark::State& state, bool kingdom, bool discard) {
    // Declared outside the block that holds the scene, so the context outlives the textures and
    // buffers the scene's objects use.
    std::unique_ptr<Gl> gl;
    try {
        gl = std::make_unique<Gl>();
    } catch (const std::exception& e) {
        // Without a GL context the case is reported as skipped with the reason, and the program
        // goes on with the others.
        state.SkipWithError(e.what());
        return;
    }
    auto& world = World::shared();
    {
        Scene scene;
        if (!scene.load(world, kingdom)) {
            state.SkipWithError("the large world did not load");
            return;
        }
        // Comes after loading, as does the discard switch, so both concern the measured frames
        // alone.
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
        // The batcher's count is taken as a running total and spread over the iterations: 1200
        // calls in 100 frames are reported as 12.
        state.counters["draw_calls/frame"] =
            benchmark::Counter(double(gl->renderer->batcher().drawCalls()) / double(state.iterations()));
        state.counters["islands"] = double(scene.islands);
        state.counters["clouds"] = double(scene.clouds);
        state.counters["buildings"] = double(scene.buildings);
        // The renderer outlives the scene, so it must not keep drawing the stage that is about to
        // be destroyed.
        gl->renderer->setUnderlay(nullptr);
    }
}

// The world HUD over the map. Its art is in the catalogue the server downloads, not in the packaged
// one the map reads, so the downloaded rows are added here; the HUD's widgets are made from library
// instances, its texts come from the text file, and its layout and tweens run on the game's tick
// (the toolkit's frame driver, the elapsed-time event, the layout manager's validation).
struct WithHud {
    std::shared_ptr<platform::Stage> display = std::make_shared<platform::Stage>(W, H);
    std::shared_ptr<vess::ui::huds::WorldHUD> hud;

    // Reads a whole file as bytes. A missing file gives an empty string, and in the constructor
    // that means no downloaded rows are added.
    static std::string read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Sets up what the HUD draws on before asking for it: the catalogue rows, fonts, app size,
    // texts, stage and scales come first, and WorldHUD::instance() last. The destructor undoes the
    // global parts.
    explicit WithHud(World& world) {
        const auto manifest = read(world.dir / "server/manifest.json");
        const auto key = manifest.find("\"catalogAssetsXml\"");
        if (key != std::string::npos) {
            // Finds the value by its quotes, without a JSON parser. In `"catalogAssetsXml":
            // "a/b.xml"` the colon is at 18 and the opening quote q1 at 20; the closing one is at
            // 28, so substr(21, 28 - 20 - 1) takes the 7 characters of the path. It relies on a
            // plain string value without escaped quotes.
            const auto q1 = manifest.find('"', manifest.find(':', key) + 1);
            const auto path = manifest.substr(q1 + 1, manifest.find('"', q1 + 1) - q1 - 1);
            r51core::assets::AssetsCatalog::instance().addCatalogAssetsXml(
                Xml::parse(read(world.dir / path)));
        }
        r51core::assets::AssetsContentManager::instance().activate(true);
        r51core::ui::CustomTextField::setDefaultFonts("Museo Slab 500", "Museo Slab 700");
        r51core::Game::setAppWidth(W);
        r51core::Game::setAppHeight(H);
        r51core::managers::I18nManager::instance().parse(
            read(world.dir / "catalog/xml/en_us/text_manager_server.xml"));
        vess::ui::ToolkitJuggler::reset();
        // The reference takes a raw pointer, while `display` is owned here; the destructor
        // therefore sets it back to null.
        r51core::device::StageReference::setStage(display.get());
        r51core::device::StageReference::setStageUIscaleX(1);
        r51core::device::StageReference::setStageUIscaleY(1);
        hud = vess::ui::huds::WorldHUD::instance();
        display->addChild(hud->worldHudSprite());
    }
    ~WithHud() {
        // The HUD's sprite leaves the display first, then our reference goes, then the
        // singleton's, so that the next case asks for a new HUD. The services it used are reset
        // after it.
        display->removeChildren();
        hud.reset();
        vess::ui::huds::WorldHUD::resetInstance();
        vess::ui::ToolkitJuggler::reset();
        r51core::managers::I18nManager::instance().reset();
        r51core::assets::AssetsContentManager::instance().deactivate();
        r51core::device::StageReference::setStage(nullptr);
    }
    // The game's tick for the display-list UI.
    static void tick() {
        r51core::events::TimeElapsedEvent e(1.0 / 60, 16, 0);
        // The event goes out before the validation, so layout changes made by its listeners are
        // settled within the same tick and the following draw sees them.
        r51core::managers::GlobalEventManager::instance().dispatchEvent(e);
        vess::ui::UILayoutManager::instance().validateStack();
    }
};

// Puts the main loop on a virtual clock for one case, so that the HUD's slide is at the same point of
// its way in every measured frame, and back on the system clock after it.
struct VirtualLoop {
    // While this object lives, Scene::step() finds a virtual clock and moves time by fixed steps
    // instead of reading the real time.
    VirtualLoop() { MainLoop::instance().setClock(std::make_shared<VirtualClock>()); }
    ~VirtualLoop() { MainLoop::instance().setClock(std::make_shared<SystemClock>()); }
};

// The length the slide is taken to have. restartSlide works out the middle from it (250 ms), so it
// has to agree with the HUD's own tween, or the measured frames lie elsewhere on the way.
constexpr double SLIDE_MS = 500;
constexpr int MID_FRAMES = 6; // frames measured about the slide's middle before it starts again

// Measures the map with the HUD over it, at rest or, with `midSlide`, around the middle of the
// slide in. Unlike runFrames, each measured frame also runs the main loop and the HUD's tick, and
// the map is drawn through an underlay so that its share can be timed apart.
void runHudFrames(benchmark::State& state, bool midSlide, bool discard) {
    std::unique_ptr<Gl> gl;
    try {
        gl = std::make_unique<Gl>();
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    auto& world = World::shared();
    // Declared before the scene, so loading, measuring and the scene's destruction all happen on
    // the virtual clock.
    VirtualLoop loop;
    {
        Scene scene;
        if (!scene.load(world, false)) {
            state.SkipWithError("the large world did not load");
            return;
        }
        WithHud with(world);
        auto& hud = *with.hud;
        hud.setViewMode("world_view");
        // Scene::step() does not drive the toolkit, so the condition itself ticks the HUD before
        // asking whether it is ready; without the tick its layout and tweens would stand still
        // while waiting.
        if (!scene.pump([&] {
                WithHud::tick();
                return hud.displayReady();
            })) {
            state.SkipWithError("the world HUD's art did not arrive");
            return;
        }
        // Ten more frames, about 167 ms of virtual time, let work begun when the HUD became ready
        // run outside the measurement.
        for (int i = 0; i < 10; ++i) {
            scene.step();
            WithHud::tick();
        }
        // Out of sight, then back in, up to a little before its middle.
        auto restartSlide = [&] {
            hud.setViewMode("transition_view");
            // Runs 100 ms past the slide's length, so the HUD is fully out before it is called
            // back.
            for (double t = 0; t < SLIDE_MS + 100; t += 1000.0 / 60) {
                scene.step();
                WithHud::tick();
            }
            hud.setViewMode("world_view");
            // Stops half the measured frames short of the middle: 500 / 2 - 3 * 1000 / 60 = 200
            // ms, about 12 steps. The 6 measured frames then cover roughly 200 to 300 ms, with the
            // middle at 250. MID_FRAMES / 2 is an integer division, so an odd count would shift
            // the window a little.
            for (double t = 0; t < SLIDE_MS / 2 - MID_FRAMES / 2 * 1000.0 / 60; t += 1000.0 / 60) {
                scene.step();
                WithHud::tick();
            }
        };
        // The loop does not restart the slide at frame 0, so the first one is prepared here.
        if (midSlide) {
            restartSlide();
        }
        // The map's GPU layer timed apart from the display list drawn over it.
        using Steady = std::chrono::steady_clock;
        Steady::duration mapDraw{}, tickTime{};
        // Called from within the frame's drawing, before the HUD's display list. The flush sends
        // the map's batches out inside the timed span; left pending, they would be counted as the
        // HUD's.
        gl->renderer->setUnderlay([&](render::Renderer& r) {
            const auto t0 = Steady::now();
            scene.stage->render(r);
            r.batcher().flush();
            mapDraw += Steady::now() - t0;
        });
        gl->renderer->batcher().setDiscard(discard);
        render::DisplayRenderer drawer(*gl->renderer);
        Steady::duration frameDraw{};
        long frame = 0;
        for (auto _ : state) {
            // Every 6 frames the slide has left its middle and is started again. The timer is
            // paused, and t0 is taken later, so neither the benchmark's time nor the counters
            // include the restart. It draws nothing, so the draw calls are not affected either.
            if (midSlide && frame > 0 && frame % MID_FRAMES == 0) {
                state.PauseTiming();
                restartSlide();
                state.ResumeTiming();
            }
            ++frame;
            const auto t0 = Steady::now();
            scene.step();
            WithHud::tick();
            const auto t1 = Steady::now();
            // Includes the underlay, so frameDraw covers the map as well as the HUD. Presenting
            // comes after both spans: it is part of the benchmark's time but of none of the
            // counters.
            drawer.renderFrame(*with.display, 0x336699);
            frameDraw += Steady::now() - t1;
            tickTime += t1 - t0;
            if (!discard) {
                gl->renderer->present();
            }
        }
        // Turns a total into milliseconds per frame: 300 ms over 100 iterations gives 3.
        const auto ms = [&](Steady::duration d) {
            return benchmark::Counter(std::chrono::duration<double, std::milli>(d).count() /
                                      double(state.iterations()));
        };
        state.counters["tick_ms"] = ms(tickTime);
        state.counters["map_draw_ms"] = ms(mapDraw);
        // The whole drawing less the map's share within it: 5 ms of drawing with 3 ms for the map
        // leaves 2 ms for the HUD.
        state.counters["hud_draw_ms"] = ms(frameDraw - mapDraw);
        state.counters["draw_calls/frame"] =
            benchmark::Counter(double(gl->renderer->batcher().drawCalls()) / double(state.iterations()));
        // The underlay holds references to the scene and the timers of this block, so it is
        // removed before they go.
        gl->renderer->setUnderlay(nullptr);
    }
}

// The flags are `kingdom` and `discard`; each view has a whole-frame case and a CPU one on the
// same scene, so the difference between the two is what GL and presenting cost.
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
// A frame of the map with the HUD shown, and one in the middle of its slide in; whole and CPU only.
void BM_WorldMapWithHud(benchmark::State& state) {
    // Here the flags are `midSlide` and `discard`.
    runHudFrames(state, false, false);
}
void BM_WorldMapWithHudCpuOnly(benchmark::State& state) {
    runHudFrames(state, false, true);
}
void BM_WorldMapWithHudMidSlide(benchmark::State& state) {
    runHudFrames(state, true, false);
}
void BM_WorldMapWithHudMidSlideCpuOnly(benchmark::State& state) {
    runHudFrames(state, true, true);
}

} // namespace

BENCHMARK(BM_WorldMapFullFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldMapFullFrameCpuOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KingdomViewFullFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KingdomViewFullFrameCpuOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldMapWithHud)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldMapWithHudCpuOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldMapWithHudMidSlide)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WorldMapWithHudMidSlideCpuOnly)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // If no case built the world, the holder is still null and the reset does nothing.
    return benchsupport::runBenchmarks(argc, argv, [] { World::held().reset(); });
}
