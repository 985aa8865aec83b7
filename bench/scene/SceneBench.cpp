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
//
// FullFrame plays the same scene as a phone-sized screen shows it (960 x 640 at 160 dpi: the
// quadrant camera and its mini map), one frame per iteration on the virtual clock: every object of
// the scene, the scene HUD on the generator's HUD art with its tiles, two found objects always in
// their flight to their tile through the input handler's selection and the gameplay controller's
// find, the reward bottle of every other find flying to the ink pot, and the magnifying glass's
// sparkle ring around a listed object that is never found. The time is the whole frame; cpu_ms is
// our work before the drawing (the loop's timers, tweens and particles, the finds), scene_ms and
// hud_ms the walks of the GPU stage and of the display list (the HUD) with their batches handed to
// GL, gl_ms the present and the read-back that waits for the picture. FullFrameCpuOnly drops the
// batches before GL: our CPU work alone.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "AssetFiles.h"
#include "BundleWriter.h"
#include "ContentGenerator.h"
#include "ResultArt.h"
#include "assets/data/AssetObject.h"
#include "assets/loader/BaseAssetLoader.h"
#include "assets/textures/MasterTextureManager.h"
#include "assets/utils/TimeWindowUtils.h"
#include "backend/VO/SceneObjectVO.h"
#include "backend/VO/SceneRewardVO.h"
#include "backend/VO/SceneVO.h"
#include "backend/VO/TextLookup.h"
#include "backend/VO/VessValueObjects.h"
#include "backend/seams/SeamRegistry.h"
#include "gallerysupport/DiskCdn.h"
#include "platform/amf/ClassAliasRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/MainLoop.h"
#include "platform/display/Capabilities.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/gpu/FrameDriver.h"
#include "platform/gpu/ParticleSystem.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/Stage.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpTransport.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/storage/FileStore.h"
#include "r51core/assets/AssetsContentManager.h"
#include "r51core/assets/AssetsDescriptorManager.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"
#include "r51core/device/StageReference.h"
#include "r51core/managers/I18nManager.h"
#include "support/BenchMain.h"
#include "support/GeneratedWorld.h"
#include "support/HeadlessGl.h"
#include "vess/HOG/UIEventHandlers/HogBaseUIEventHandler.h"
#include "vess/HOG/controllers/HintController.h"
#include "vess/HOG/controllers/HogBaseGamePlayController.h"
#include "vess/HOG/controllers/MagnifyGlassHint.h"
#include "vess/HOG/effects/FoundObjectAnimator.h"
#include "vess/HOG/effects/MagnifyingGlassAnimator.h"
#include "vess/HOG/helper/AssetPaths.h"
#include "vess/HOG/helper/HOGAssetLoader.h"
#include "vess/HOG/helper/HogScene.h"
#include "vess/HOG/helper/HogSceneCacher.h"
#include "vess/HOG/helper/ICameraSurround.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/HOG/managers/HogModuleParts.h"
#include "vess/HOG/ui/ZoomQuadrantMiniMap.h"
#include "vess/HOG/ui/hud/BaseHOGSceneTopHud.h"
#include "vess/HOG/ui/hud/HogHuDUI.h"
#include "vess/HOG/ui/hud/HogInkPot.h"
#include "vess/HOG/ui/hud/TooManyClicks.h"
#include "vess/VessSharedGame.h"
#include "vess/datatypes/VessAssetDescriptorEnum.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/managers/hog/HOGEventManager.h"
#include "vess/managers/hog/HogLootRewardController.h"
#include "vess/managers/hog/ISceneFlow.h"
#include "vess/managers/util/AssetStaticDataFileLoader.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/base/managers/UILayoutManager.h"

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

using gallerysupport::DiskCdn;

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

// --- FullFrame

using Ms = std::chrono::duration<double, std::milli>;
using SteadyClock = std::chrono::steady_clock;
using vess::HOG::controllers::HogBaseGamePlayController;
using vess::HOG::effects::FoundObjectAnimator;

constexpr double FRAME_MS = 1000.0 / 60;
constexpr int FLIGHTS = 2;
// A reward on every other find: the loot table gives reward i one of the finds 2i+1 and 2i+2.
constexpr int REWARDS = 120;
// A phone's screen: under 5 inches high, so the input handler picks the quadrant camera and shows
// the mini map.
constexpr double PHONE_DPI = 160;

void pump(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
        MainLoop::instance().advance(FRAME_MS);
        FileStore::instance().waitForWorker();
    }
}

template <class Done> bool pumpUntil(Done done, int frames = 1800) {
    for (int i = 0; i < frames && !done(); ++i) {
        pump();
    }
    return done();
}

// The gameplay controller as the game makes it, keeping hold of the flights its finds start.
class WatchedController : public HogBaseGamePlayController {
public:
    using HogBaseGamePlayController::HogBaseGamePlayController;
    std::vector<std::pair<std::shared_ptr<FoundObjectAnimator>, DisplayObjectPtr>> flights;
    // The module's loot table, which colours a find's flight.
    vess::managers::hog::HogLootRewardController* loot = nullptr;

protected:
    void initFoundAnimator(const DisplayObjectPtr& object, std::int32_t foundCount) override {
        auto destination = destinationOf(object, foundCount);
        if (loot) {
            destination.inkKey = loot->getInkColorForObject(foundCount);
        }
        flights.emplace_back(FoundObjectAnimator::start(object, foundCount, 0, std::move(destination)),
                             object);
    }
};

// The scene flow's answers to the scene view's widgets, for a module the benchmark runs without the
// flow's server calls: four tiles and the objects' titles; and, for the camera, the top HUD and the
// quadrant's refill by the controller.
struct FlowAnswers : vess::managers::hog::ISceneFlow, vess::HOG::helper::ICameraSurround {
    HogBaseGamePlayController::ObjectMap* objects = nullptr;
    HogBaseGamePlayController* controller = nullptr;
    std::shared_ptr<vess::HOG::ui::hud::BaseHOGSceneTopHud> hud;
    void startScene(SceneList, bool, bool, std::optional<platform::amf::Value>,
                    std::function<void()>) override {}
    [[nodiscard]] bool isSceneActive() const override { return true; }
    [[nodiscard]] std::uint32_t getMaxVisibleTiles() const override { return 4; }
    [[nodiscard]] std::optional<std::string>
    getSceneObjectTitle(const std::optional<std::string>& name) const override {
        const auto it = name ? objects->find(*name) : objects->end();
        return it == objects->end() ? std::nullopt : std::optional<std::string>(it->second->title());
    }
    [[nodiscard]] std::shared_ptr<platform::BitmapData>
    getSTDSceneObjectSnap(const std::string&) const override {
        return nullptr;
    }
    [[nodiscard]] bool hasHud() const override { return hud != nullptr; }
    [[nodiscard]] double getHudHeight() override { return hud ? hud->getHudHeight() : 0; }
    void resizeHandler() override {
        if (hud) {
            hud->resizeHandler();
        }
    }
    void setSelectedMiniMapRegion(std::int32_t region) override {
        if (hud) {
            hud->setSelectedMiniMapRegion(region);
        }
    }
    void cullItemsInRegion(std::int32_t region) override {
        if (controller) {
            controller->cullItemsInRegion(region);
        }
    }
};

// One module of the benchmark scene in play, set up as the scene play sets one up.
class FullFrameScene {
public:
    FullFrameScene(Gl& gl, bool discard) : gl_(gl) {
        auto& loop = MainLoop::instance();
        loop.setClock(std::make_shared<VirtualClock>());
        loop.setFrameRate(60);
        dpi_ = Capabilities::screenDPI();
        resX_ = Capabilities::screenResolutionX();
        resY_ = Capabilities::screenResolutionY();
        Capabilities::setScreenResolution(W, H);
        Capabilities::setScreenDPI(PHONE_DPI);
        vess::ui::ToolkitJuggler::reset();
        vess::ui::UILayoutManager::instance().reset();

        stage = std::make_shared<gpu::Stage>(W, H, 0x000000);
        assets::utils::TimeWindowUtils::setStage(stage);
        stage->attachTo(*gl.renderer);
        driver_ = std::make_unique<gpu::FrameDriver>(*stage);
        display = std::make_shared<platform::Stage>(W, H);
        displayRenderer = std::make_unique<render::DisplayRenderer>(*gl.renderer);
        r51core::device::StageReference::setStage(display.get());
        r51core::device::StageReference::setStageUIscaleX(1);
        vess::VessSharedGame::setGpuAppSize(W, H);
        display->addChild(displayRoot_);
        stage->addChild(gpuRoot_);
        vess::ui::LayerEnum::initialize(nullptr);
        vess::ui::LayerEnum::initializeStage3D(gpuRoot_);
        vess::ui::LayerEnum::stackLayers(displayRoot_, gpuRoot_);
        gl.renderer->batcher().setDiscard(discard);
    }

    ~FullFrameScene() {
        if (ringEffect) {
            ringEffect->stopParticleEffect();
        }
        dropModule();
        loot_.resetLootRewardData();
        if (hud) {
            hud->dispose();
        }
        hud.reset();
        hints_.reset();
        cacher_.dispose();
        backend::seams::SeamRegistry::instance().restoreDefaults();
        vess::managers::hog::HOGEventManager::instance().reset();
        vess::managers::ItemTransactionManager::instance().reset();
        vess::managers::RuleManager::instance().reset();
        vess::managers::VessXmlStaticDataManager::instance().reset();
        vess::managers::VessXmlStaticDataManager::instance().setLoader(nullptr);
        vess::managers::VessXmlStaticDataManager::instance().setAliasRegistry(nullptr);
        r51core::managers::I18nManager::instance().reset();
        backend::VO::TextLookup::setProvider(previousTexts_);
        vess::HOG::ui::hud::BaseHOGSceneTopHud::resetAndroidState();
        gl_.renderer->setUnderlay(nullptr);
        gl_.renderer->batcher().setDiscard(false);
        stage->removeChildren(0, -1, true);
        display->removeChildren();
        displayRenderer.reset();
        assets::utils::TimeWindowUtils::setStage(nullptr);
        r51core::device::StageReference::setStage(nullptr);
        vess::VessSharedGame::setGpuAppSize(0, 0);
        Capabilities::setScreenDPI(dpi_);
        Capabilities::setScreenResolution(resX_, resY_);
        driver_.reset();
        vess::ui::ToolkitJuggler::reset();
        FileStore::instance().waitForWorker();
        MainLoop::instance().setClock(std::make_shared<SystemClock>());
    }
    FullFrameScene(const FullFrameScene&) = delete;
    FullFrameScene& operator=(const FullFrameScene&) = delete;

    // The rules, texts, scene, HUD and module; an error text when one of them did not come.
    std::string setUp() {
        // The game's start-up steps this module needs: its file types and its records' classes.
        static_cast<void>(r51core::assets::AssetsLoaderManager::registerNewType("pex", "xml"));
        backend::VO::VessValueObjects::registerGameAliases(aliases_);
        auto& data = vess::managers::VessXmlStaticDataManager::instance();
        data.setLoader(std::make_shared<vess::managers::util::AssetStaticDataFileLoader>());
        data.setAliasRegistry(&aliases_);
        bool dataReady = false;
        data.initialize([&dataReady] { dataReady = true; });
        if (!pumpUntil([&] { return dataReady; })) {
            return "the generated static data did not load";
        }
        vess::managers::RuleManager::instance().initialize();
        vess::managers::ItemTransactionManager::instance().initialize();

        // Held by the callbacks too: a load still running at the deadline may answer later.
        auto ready = std::make_shared<bool>(false), failed = std::make_shared<bool>(false);
        cacher_.loadScene(
            benchScene(), [ready] { *ready = true; }, [failed] { *failed = true; });
        if (!pumpUntil([&] { return *ready || *failed; }) || *failed) {
            return "the benchmark scene did not load";
        }
        tree = cacher_.getHogScene(contentgen::BENCH_SCENE);
        gpuRoot_->addChildAt(tree, 0);
        const auto& root = tree->rootObj();
        std::string texts = "<texts><scene_objects>";
        for (int i = 0; i < root->numChildren(); ++i) {
            const auto child = root->getChildAt(i);
            if (child->name().rfind("benchobject", 0) != 0) {
                continue;
            }
            auto vo = std::make_shared<backend::VO::SceneObjectVO>();
            vo->name = child->name();
            objects_[child->name()] = vo;
            places_[child.get()] = {i, child->x(), child->y()};
            texts += "<" + child->name() + "_title>Object " + child->name().substr(11) + "</" +
                     child->name() + "_title>";
        }
        r51core::managers::I18nManager::instance().parse(texts + "</scene_objects></texts>");
        previousTexts_ =
            backend::VO::TextLookup::setProvider([](const std::string& key, const std::string& group) {
                return r51core::managers::I18nManager::instance().getTextByKeyAndGroup(key, group);
            });
        flow_->objects = &objects_;

        vess::HOG::ui::hud::SceneTopHudInfo info;
        info.sceneName = contentgen::BENCH_SCENE;
        info.title = "Benchmark scene";
        info.totalItems = static_cast<std::int32_t>(objects_.size());
        info.hints = hints_.get();
        info.flow = flow_.get();
        auto hudReady = std::make_shared<bool>(false);
        hud = vess::HOG::ui::hud::HogHuDUI::make(info, [hudReady] { *hudReady = true; });
        if (!pumpUntil([&] { return *hudReady && hud->inkPot()->pot(); })) {
            return "the scene HUD's art did not come";
        }
        flow_->hud = hud->topHogHud();
        startModule();
        pump(120);
        if (!hud->zoomMiniMap()->visible()) {
            return "the mini map is not shown";
        }

        // The magnifying glass's ring around a listed object, as its hint starts it: centred on the
        // object on the stage, given the hint's milliseconds less the lead as seconds.
        const auto& listed = vess::HOG::managers::HogManager::instance().currObjects();
        if (listed.empty()) {
            return "no object is listed";
        }
        ringObject_ = listed.front();
        const auto origin = ringObject_->parent()->localToGlobal(Point(ringObject_->x(), ringObject_->y()));
        const auto onStage = ringObject_->getBounds(ringObject_->stage());
        const double hintMs = std::strtod(vess::managers::RuleManager::instance()
                                              .getRule("hint_duration_timer", "default_scene")
                                              .value_or("3000")
                                              .c_str(),
                                          nullptr);
        ringEffect = vess::HOG::effects::MagnifyingGlassAnimator::start(
            ringObject_, Point(origin.x + onStage.width / 2, origin.y + onStage.height / 2),
            hintMs - vess::HOG::controllers::MagnifyGlassHint::RING_LEAD_MSEC);
        if (!pumpUntil([&] { return ringEffect->particleSystem() != nullptr; })) {
            return "the sparkle ring's art did not come";
        }
        // The flights and the bottles in the air, and their art in, before the frames are counted.
        for (int i = 0; i < 240; ++i) {
            keepFlying();
            pump();
        }
        if (finds == 0) {
            return "no object could be found";
        }
        return {};
    }

    // Lands what has ended, and starts finds until two found objects are in the air, with the
    // find's bottle where the loot table drops one; a module whose listed objects have run out is
    // played again once its flights have landed.
    void keepFlying() {
        auto& flights = controller_->flights;
        for (auto it = flights.begin(); it != flights.end();) {
            if (it->first->finished()) {
                putBack(it->second);
                it = flights.erase(it);
            } else {
                ++it;
            }
        }
        while (static_cast<int>(flights.size()) < FLIGHTS) {
            if (!findOne()) {
                if (flights.empty() && loot_.flightsInAir() == 0) {
                    startModule();
                    ++modules;
                }
                return;
            }
        }
    }

    // The scene's objects drawn now: in the scene or in their flight.
    [[nodiscard]] std::size_t drawnObjects() const {
        std::size_t n = controller_->flights.size();
        const auto& root = tree->rootObj();
        for (int i = 0; i < root->numChildren(); ++i) {
            n += objects_.contains(root->getChildAt(i)->name()) ? 1 : 0;
        }
        return n;
    }

    std::shared_ptr<gpu::Stage> stage;
    std::shared_ptr<platform::Stage> display;
    std::unique_ptr<render::DisplayRenderer> displayRenderer;
    std::shared_ptr<vess::HOG::helper::HogScene> tree;
    std::shared_ptr<vess::HOG::ui::hud::HogHuDUI> hud;
    std::shared_ptr<vess::HOG::effects::MagnifyingGlassAnimator> ringEffect;
    long finds = 0;
    long bottles = 0;
    int modules = 1;

private:
    struct Place {
        int index;
        double x, y;
    };

    void dropModule() {
        flow_->controller = nullptr;
        controller_.reset();
        input_.reset();
        auto& flow = vess::HOG::managers::HogManager::instance();
        flow.clearObjects();
    }

    // The module's handler and controller on its parts, the scene put back whole, as the scene play
    // makes them for each module.
    void startModule() {
        dropModule();
        hud->topHogHud()->removeAllItems();
        tree->restore();
        vess::HOG::managers::HogModuleParts parts;
        parts.scene = tree;
        parts.root = tree->rootObj();
        parts.topHogHud = hud->topHogHud();
        parts.zoomMiniMap = hud->zoomMiniMap();
        parts.tooManyClicks = hud->tooManyClicks();
        parts.hintController = hints_.get();
        parts.inkPot = hud->inkPot();
        parts.camera = flow_.get();
        const auto art = tree->rootObj()->getBounds(tree->rootObj().get());
        input_ = vess::HOG::UIEventHandlers::HogBaseUIEventHandler::make(art.width, art.height, parts);
        parts.uiEventHandler = input_.get();
        controller_ = HogBaseGamePlayController::create<WatchedController>(objects_, parts);
        flow_->controller = controller_.get();
        controller_->loot = &loot_;
        loot_.initLootRewardData(controller_->numObjectsToFind(), &rewards_);
        controller_->waitForUserReady();
        controller_->userReadyToStartScene();
    }

    // Selects the first listed object its tile shows (not the ring's), through the input handler.
    bool findOne() {
        const auto listed = vess::HOG::managers::HogManager::instance().currObjects();
        for (const auto& object : listed) {
            if (object == ringObject_ || !object->parent() ||
                !hud->topHogHud()->findSlotWithItemName(object->name())) {
                continue;
            }
            const auto at = object->parent()->localToGlobal(Point(object->x(), object->y()));
            const auto before = controller_->numFound();
            input_->selectHiddenObject(object);
            if (controller_->numFound() == before) {
                continue;
            }
            ++finds;
            // The scene flow's step after a find: the reward bottle, if this find drops one.
            bottles += loot_.showLootRwdAnimation(controller_->numFound(), at, hud->inkPot()) ? 1 : 0;
            return true;
        }
        return false;
    }

    // A landed object goes back to its place in the scene: every object stays drawn.
    void putBack(const std::shared_ptr<gpu::DisplayObject>& object) {
        const auto it = places_.find(object.get());
        if (it == places_.end() || object->parent() != nullptr) {
            return;
        }
        const auto& root = tree->rootObj();
        object->setX(it->second.x);
        object->setY(it->second.y);
        root->addChildAt(object, std::min(it->second.index, root->numChildren()));
    }

    Gl& gl_;
    double dpi_ = 0;
    int resX_ = 0, resY_ = 0;
    std::unique_ptr<gpu::FrameDriver> driver_;
    std::shared_ptr<platform::Sprite> displayRoot_ = std::make_shared<platform::Sprite>();
    std::shared_ptr<gpu::Sprite> gpuRoot_ = std::make_shared<gpu::Sprite>();
    vess::HOG::helper::HogSceneCacher cacher_;
    HogBaseGamePlayController::ObjectMap objects_;
    std::map<const gpu::DisplayObject*, Place> places_;
    std::shared_ptr<FlowAnswers> flow_ = std::make_shared<FlowAnswers>();
    std::unique_ptr<vess::HOG::controllers::HintController> hints_ =
        std::make_unique<vess::HOG::controllers::HintController>();
    vess::managers::hog::HogLootRewardController loot_;
    vess::managers::hog::HogLootRewardController::RewardList rewards_ = [] {
        vess::managers::hog::HogLootRewardController::RewardList r;
        for (int i = 0; i < REWARDS; ++i) {
            auto reward = std::make_shared<backend::VO::SceneRewardVO>();
            reward->rewardTypeKey = contentgen::inkMaterials().front();
            r.push_back(reward);
        }
        return r;
    }();
    std::unique_ptr<vess::HOG::UIEventHandlers::HogBaseUIEventHandler> input_;
    std::unique_ptr<WatchedController> controller_;
    std::shared_ptr<gpu::DisplayObject> ringObject_;
    backend::VO::TextLookup::Provider previousTexts_;
    platform::amf::ClassAliasRegistry aliases_;
};

void fullFrame(benchmark::State& state, bool discard) {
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
    FullFrameScene scene(*gl, discard);
    if (const auto error = scene.setUp(); !error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    // The GPU stage draws inside the frame's start: timed apart from the display list after it.
    auto sceneMs = std::make_shared<double>(0);
    const auto drawScene = gl->renderer->underlay();
    gl->renderer->setUnderlay([drawScene, sceneMs](render::Renderer& r) {
        const auto t = SteadyClock::now();
        drawScene(r);
        *sceneMs += Ms(SteadyClock::now() - t).count();
    });
    double cpu = 0, walks = 0, glMs = 0;
    const long findsBefore = scene.finds, bottlesBefore = scene.bottles;
    const int drawCallsBefore = gl->renderer->batcher().drawCalls();
    int ringFrames = 0;
    for (auto _ : state) {
        const auto t0 = SteadyClock::now();
        scene.keepFlying();
        MainLoop::instance().advance(FRAME_MS);
        const auto t1 = SteadyClock::now();
        scene.displayRenderer->renderStage(*scene.display);
        if (discard) {
            // The renderer skips its underlay while it drops batches: the GPU stage's walk is
            // asked for here, so that our CPU work includes it.
            gl->renderer->underlay()(*gl->renderer);
        }
        const auto t2 = SteadyClock::now();
        if (!discard) {
            gl->window->makeCurrent();
            gl->renderer->present();
            std::uint8_t px[4];
            glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
        }
        const auto t3 = SteadyClock::now();
        cpu += Ms(t1 - t0).count();
        walks += Ms(t2 - t1).count();
        glMs += Ms(t3 - t2).count();
        ringFrames += scene.ringEffect->parent() != nullptr ? 1 : 0;
    }
    const double n = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["cpu_ms"] = cpu / n;
    state.counters["scene_ms"] = *sceneMs / n;
    state.counters["hud_ms"] = (walks - *sceneMs) / n;
    state.counters["gl_ms"] = glMs / n;
    state.counters["objects"] = static_cast<double>(scene.drawnObjects());
    state.counters["finds"] = static_cast<double>(scene.finds - findsBefore);
    state.counters["bottles"] = static_cast<double>(scene.bottles - bottlesBefore);
    state.counters["ring_frames"] = ringFrames;
    state.counters["modules"] = scene.modules;
    state.counters["draw_calls/frame"] =
        static_cast<double>(gl->renderer->batcher().drawCalls() - drawCallsBefore) / n;
    gl->renderer->setUnderlay(drawScene);
}

void BM_FullFrame(benchmark::State& state) {
    fullFrame(state, false);
}
void BM_FullFrameCpuOnly(benchmark::State& state) {
    fullFrame(state, true);
}

} // namespace

BENCHMARK(BM_LoadFromDiskCache)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFromDiskCacheCpuOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplayFromCache)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplayFromCacheCpuOnly)->Unit(benchmark::kMillisecond);
// Twenty seconds of play: a fixed count, so that the set-up runs once a case.
BENCHMARK(BM_FullFrame)->Unit(benchmark::kMillisecond)->Iterations(1200);
BENCHMARK(BM_FullFrameCpuOnly)->Unit(benchmark::kMillisecond)->Iterations(1200);

int main(int argc, char** argv) {
    return benchsupport::runBenchmarks(argc, argv, [] { held.reset(); });
}
