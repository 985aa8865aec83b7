#pragma once

// What the gameplay controller tests share: recording overlays and their maker, a building entity
// that implements the building interface over records the test sets, and a fixture with a started
// framework, the machine descriptions and a world screen on the virtual clock.

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/VO/CraftingRecipeBaseVO.h"
#include "backend/VO/QuestTypeVO.h"
#include "backend/VO/StructureBaseTypeVO.h"
#include "backend/VO/StructureTypeVO.h"
#include "backend/VO/StructureVO.h"
#include "backend/seams/IStructureEntity.h"
#include "backend/seams/SeamRegistry.h"
#include "gantry/engine/Gantry.h"
#include "gantry/engine/core/ProcessManager.h"
#include "platform/gpu/Quad.h"
#include "platform/gpu/Sprite.h"
#include "r51core/ui/core/View.h"
#include "r51core/ui/managers/ViewManager.h"
#include "vess/clickHandlers/IStructureClickOwner.h"
#include "vess/crafts/ui/WorkshopRequests.h"
#include "vess/entities/WorldObjectEntity.h"
#include "vess/fsm/structures/description/StructuresFSMDescription.h"
#include "vess/fsm/structures/gameplaycontrollers/BaseGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/StructureGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/overlays/GameplayOverlays.h"
#include "vess/fsm/structures/gameplaycontrollers/overlays/IBuildingLockOverlay.h"
#include "vess/fsm/structures/gameplaycontrollers/overlays/ISceneUnlockReadyOverlay.h"
#include "vess/managers/WorldHudAccess.h"
#include "vess/managers/hog/HogFixture.h"
#include "vess/managers/structures/IStructureEntityFactory.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/managers/structures/StructureFixture.h"
#include "vess/screens/MapScreenFixture.h"
#include "vess/screens/WorldScreen.h"
#include "vess/tutorial/TutorialTestRun.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/stage3DEffects/UpgradeEffects.h"
#include "vess/vaz/PostedStories.h"
#include "vess/worldengine/WorldObjectRenderer.h"

namespace controllertest {

using Log = std::vector<std::string>;
using vess::fsm::gameplaycontrollers::GameplayOverlays;
using vess::worldengine::WorldObjectRenderer;

// A renderer with a 40 x 20 picture, loaded from the start.
class PictureRenderer : public WorldObjectRenderer {
public:
    PictureRenderer(ConstructionKey key, vess::entities::WorldObjectEntity* e) : WorldObjectRenderer(key, e) {
        addChild(std::make_shared<platform::gpu::Quad>(40, 20));
        setLoadStatus(vess::worldengine::LoadStatusEnum::LOADED);
    }
    void loadFromUrl(const std::string& path) override { setUrl(path); }
};

// Writes every call into the shared log as "<name> <call>". Its animations complete when the test
// says so (`finish...`), unless `instant` is set.
class RecordingOverlay : public vess::fsm::gameplaycontrollers::IBuildingLockOverlay,
                         public vess::fsm::gameplaycontrollers::ISceneUnlockReadyOverlay {
public:
    RecordingOverlay(Log* log, std::string name, int priority, bool drawn)
        : log_(log), name_(std::move(name)), priority_(priority) {
        if (drawn) {
            shown_ = WorldObjectRenderer::create(nullptr);
            shown_->setName(name_);
        }
    }
    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] int priority() const override { return priority_; }
    void onStateChange(const std::string& state) override { note("state " + state); }
    void removeMe() override {
        note("removeMe");
        if (shown_ && shown_->screen() != nullptr) {
            shown_->screen()->removeWorldObject(shown_, vess::screens::WorldScreen::OVERLAY_OBJECT);
        }
    }
    void setPosition(double x, double y) override {
        x_ = x;
        y_ = y;
    }
    void setVisible(bool v) override { visible = v; }
    [[nodiscard]] std::shared_ptr<WorldObjectRenderer> displayObject() const override { return shown_; }
    void dispose() override { note("dispose"); }

    void playUnlockAnimation(std::function<void()> onComplete) override {
        note("playUnlockAnimation");
        unlockDone_ = std::move(onComplete);
        if (instant) {
            finishUnlock();
        }
    }
    void playHintAnimation() override { note("playHintAnimation"); }
    void setSceneData(std::shared_ptr<backend::VO::SceneVO> scene) override {
        note("setSceneData");
        scene_ = std::move(scene);
    }
    [[nodiscard]] std::shared_ptr<backend::VO::SceneVO> sceneData() const override { return scene_; }
    void setCraftTileImage(std::shared_ptr<platform::BitmapData>) override { note("setCraftTileImage"); }
    void playAnimation() override { note("playAnimation"); }
    void setIsShowingInkingAnimation(bool showing) override {
        note(std::string("inking ") + (showing ? "true" : "false"));
    }
    void playDropAnimation(const platform::Rectangle& d) override {
        note("playDropAnimation " + std::to_string(int(d.x)) + "," + std::to_string(int(d.y)) + " " +
             std::to_string(int(d.width)) + "x" + std::to_string(int(d.height)));
    }

    void finishUnlock() {
        auto done = std::move(unlockDone_);
        unlockDone_ = nullptr;
        if (done) {
            done();
        }
    }
    [[nodiscard]] double x() const { return x_; }
    [[nodiscard]] double y() const { return y_; }

    bool instant = true;
    bool visible = true;

private:
    void note(const std::string& what) { log_->push_back(name_ + " " + what); }

    Log* log_;
    std::string name_;
    int priority_;
    std::shared_ptr<WorldObjectRenderer> shown_;
    std::shared_ptr<backend::VO::SceneVO> scene_;
    std::function<void()> unlockDone_;
    double x_ = 0, y_ = 0;
};

// Makes recording overlays named after their kind ("lock", "location", "ready", "info"), and keeps
// the last of each kind.
class RecordingOverlays : public GameplayOverlays::Maker {
public:
    explicit RecordingOverlays(Log* log) : log_(log) {}
    std::shared_ptr<vess::fsm::gameplaycontrollers::IWorldObjectOverlay>
    create(const std::string& kind, vess::entities::WorldObjectEntity*) override {
        static const std::map<std::string, std::string> names = {
            {GameplayOverlays::LOCK, "lock"},
            {GameplayOverlays::LOCATION, "location"},
            {GameplayOverlays::SCENE_UNLOCK_READY, "ready"},
            {GameplayOverlays::BUILDING_INFO, "info"}};
        auto it = names.find(kind);
        const std::string name = it != names.end() ? it->second : kind;
        auto o = std::make_shared<RecordingOverlay>(
            log_, name,
            kind == GameplayOverlays::BUILDING_INFO ? GameplayOverlays::BUILDING_INFO_PRIORITY : 0, true);
        made[name] = o;
        return o;
    }
    std::map<std::string, std::shared_ptr<RecordingOverlay>> made;

private:
    Log* log_;
};

// A building on a map, driven by the records the test sets: what the world engine's structure
// entity will be. It owns its controller and writes the controller's calls on it into the log.
class TestStructureEntity : public vess::entities::WorldObjectEntity,
                            public backend::seams::IStructureEntity,
                            public vess::clickHandlers::IStructureClickOwner {
public:
    explicit TestStructureEntity(Log* log) : log_(log) {}

    std::shared_ptr<backend::VO::StructureVO> vo = std::make_shared<backend::VO::StructureVO>();
    std::shared_ptr<backend::VO::StructureTypeVO> typeVO;
    std::shared_ptr<backend::VO::StructureBaseTypeVO> baseTypeVO;
    int stateChanges = 0;

    void setController(std::shared_ptr<vess::fsm::gameplaycontrollers::BaseGameplayController> c) {
        _gameplayCtrl = std::move(c);
    }
    [[nodiscard]] std::shared_ptr<vess::fsm::gameplaycontrollers::BaseGameplayController> controller() const {
        return std::dynamic_pointer_cast<vess::fsm::gameplaycontrollers::BaseGameplayController>(
            _gameplayCtrl);
    }
    // Sets the type record of `level` (key "<base>_<level>"), with an upgrade unless told not to.
    void setLevel(std::uint32_t level, std::int32_t buildSecs = 0) {
        typeVO = std::make_shared<backend::VO::StructureTypeVO>();
        const std::string base = baseTypeVO ? backend::VO::textOf(baseTypeVO->key) : "b";
        typeVO->key = base + "_" + std::to_string(level);
        typeVO->base_structure = base;
        typeVO->level = level;
        typeVO->build_duration_secs = buildSecs;
        vo->structure_type_key = typeVO->key;
    }

    void handleStateChange() override { ++stateChanges; }
    void setEntityReadyListener(std::function<void()>) override {}
    [[nodiscard]] std::shared_ptr<backend::VO::StructureVO> structureVO() const override { return vo; }
    [[nodiscard]] std::string currentState() const override {
        auto c = controller();
        return c ? c->currentStateName() : std::string();
    }
    void showLock() override { note("showLock"); }
    void showUnlockHint() override { note("showUnlockHint"); }
    void serverDataChanged() override {
        if (auto c = controller()) {
            c->applyServerState();
        }
    }
    void setAnimationsActive(bool) override {}
    [[nodiscard]] std::optional<std::pair<double, double>> screenCentre() const override {
        return std::nullopt;
    }
    void destroy() override {
        if (_gameplayCtrl) {
            _gameplayCtrl->dispose();
        }
        WorldObjectEntity::destroy();
    }
    [[nodiscard]] std::shared_ptr<backend::VO::StructureTypeVO> structureTypeVO() const override {
        return typeVO;
    }
    [[nodiscard]] std::shared_ptr<backend::VO::StructureBaseTypeVO> structureBaseTypeVO() const override {
        return baseTypeVO;
    }
    [[nodiscard]] std::uint32_t structureId() const override { return vo ? vo->structure_id : 0; }
    void showMe(bool simulateClick, bool selection) override {
        note(std::string("showMe ") + (simulateClick ? "click" : "noclick") + " " +
             (selection ? "effect" : "noeffect"));
    }
    void showMeForUpgrade() override { note("showMeForUpgrade"); }
    void removeSelectionEffect() override {}
    void changeRenderVO() override {
        note("changeRenderVO " + (typeVO ? backend::VO::textOf(typeVO->key) : std::string("none")));
    }
    void showInkDisperseAnimation() override { note("showInkDisperseAnimation"); }

protected:
    RendererPtr createZoomedRenderer() override { return WorldObjectRenderer::create<PictureRenderer>(this); }
    RendererPtr createNonZoomedRenderer() override {
        return WorldObjectRenderer::create<PictureRenderer>(this);
    }

private:
    void note(const std::string& what) { log_->push_back("entity " + what); }
    Log* log_;
};

// A started framework with its descriptions, a world screen, recording overlays, and the view
// manager's view type under the test's control.
class ControllerTest : public mapscreentest::MapScreenTest {
protected:
    void SetUp() override {
        MapScreenTest::SetUp();
        gantry::Gantry::startup();
        vess::fsm::StructuresFSMDescription::instance().reset();
        vess::fsm::StructuresFSMDescription::instance().initialize();
        overlays = std::make_shared<RecordingOverlays>(&log);
        GameplayOverlays::set(overlays);
        screen =
            std::make_shared<vess::screens::WorldScreen>(vess::ui::ScreenData{"map", false, false}, 0.5, 2);
    }
    void TearDown() override {
        for (auto& e : entities) {
            e->destroy();
        }
        entities.clear();
        screen.reset();
        GameplayOverlays::set(nullptr);
        vess::fsm::StructuresFSMDescription::instance().reset();
        MapScreenTest::TearDown();
    }

    // A building entity (base key "b", type "normal", level 1) not yet on a screen.
    std::shared_ptr<TestStructureEntity> building(const std::string& type = "normal") {
        auto e = std::make_shared<TestStructureEntity>(&log);
        e->baseTypeVO = std::make_shared<backend::VO::StructureBaseTypeVO>();
        e->baseTypeVO->key = "b";
        e->baseTypeVO->type = type;
        e->baseTypeVO->island_key = "isle";
        e->vo->structure_id = 7;
        e->setLevel(1);
        entities.push_back(e);
        return e;
    }
    void setViewType(const std::string& type) {
        auto& views = r51core::ui::ViewManager::instance();
        views.registerView(
            type, std::make_shared<r51core::ui::View>(std::vector<std::shared_ptr<r51core::ui::Screen>>{}));
        views.switchToView(type, false);
    }
    [[nodiscard]] bool inOverlayLayer(const std::shared_ptr<RecordingOverlay>& o) const {
        const auto& holder = screen->getContainer()->children()[3]; // the overlay holder
        return o && o->displayObject() && o->displayObject()->parent() == holder.get();
    }
    gantry::ProcessManager& pm() { return *gantry::Gantry::processManager(); }
    // Log lines that start with `prefix`, in order.
    [[nodiscard]] Log only(const std::string& prefix) const {
        Log out;
        for (const auto& line : log) {
            if (line.rfind(prefix, 0) == 0) {
                out.push_back(line);
            }
        }
        return out;
    }

    std::shared_ptr<RecordingOverlays> overlays;
    std::shared_ptr<vess::screens::WorldScreen> screen;
    std::vector<std::shared_ptr<TestStructureEntity>> entities;
};

// Every later subsystem the building controllers reach, and the world HUD and the upgrade shows
// handed to them as the game root hands its own, written into one log. The shows are the game's on
// a GPU root of the fixture's, with bursts and a banner that log "UpgradeBuildingEffect",
// "UpgradeCharacterEffect" and "EnergyBanner <title>" and end when the test says so, unless
// `instantShows` is set. The story posts are the game's, read in `posts`.
class RecordingSubsystems : public vess::managers::WorldHudAccess {
public:
    explicit RecordingSubsystems(Log* log) : log_(log) {}
    // The controllers' HUD is wiring that outlives the fixture: it must not keep this one.
    ~RecordingSubsystems() override {
        if (vess::fsm::gameplaycontrollers::BaseGameplayController::worldHud() == this) {
            vess::fsm::gameplaycontrollers::BaseGameplayController::setWorldHud(nullptr);
        }
        if (vess::fsm::gameplaycontrollers::StructureGameplayController::upgradeEffects() == &effects) {
            vess::fsm::gameplaycontrollers::StructureGameplayController::setUpgradeEffects(nullptr);
        }
    }
    RecordingSubsystems(const RecordingSubsystems&) = delete;
    RecordingSubsystems& operator=(const RecordingSubsystems&) = delete;

    std::string hudMode = "game_island_view";
    bool instantShows = true;
    std::vector<std::function<void()>> heldShows;
    std::vector<backend::seams::ContextMenuTile> shownTiles;
    vaztest::PostedStories posts;
    std::shared_ptr<platform::gpu::Sprite> gpuRoot = std::make_shared<platform::gpu::Sprite>();
    vess::ui::stage3DEffects::UpgradeEffects effects{
        [this](std::function<void()> onClose, std::string title) {
            note("EnergyBanner " + title);
            auto banner = std::make_shared<platform::gpu::Sprite>();
            banner->setName("banner " + title);
            hold(std::move(onClose));
            return banner;
        },
        {[this](std::function<void()> onClose) {
             note("UpgradeBuildingEffect");
             hold(std::move(onClose));
         },
         [this] { note("UpgradeCharacterEffect"); }}};
    // The banner on the GPU root, null while none stands there.
    [[nodiscard]] std::shared_ptr<platform::gpu::DisplayObject> bannerShown() const {
        for (int i = 0; i < gpuRoot->numChildren(); ++i) {
            if (auto child = gpuRoot->getChildAt(i); child->name().rfind("banner ", 0) == 0) {
                return child;
            }
        }
        return nullptr;
    }

    void install() {
        vess::fsm::gameplaycontrollers::BaseGameplayController::setWorldHud(this);
        vess::ui::LayerEnum::initializeStage3D(gpuRoot);
        vess::fsm::gameplaycontrollers::StructureGameplayController::setUpgradeEffects(&effects);
        workshop_.onOpened = [this](const crafttest::WorkshopRequests::Opened& o) {
            note("showCraftingPopup " + o.viewType + " " + o.craftType +
                 (o.recipe     ? " recipe"
                  : o.building ? " building"
                               : " none"));
        };
        workshop_.install();
        tutorialtest::setReturningPlayersTutorialProgress();
    }
    // Ends the oldest held show.
    void endShow() {
        ASSERT_FALSE(heldShows.empty());
        auto show = heldShows.front();
        heldShows.erase(heldShows.begin());
        show();
    }

    void setViewMode(const std::string& mode) override { hudMode = mode; }
    [[nodiscard]] std::string viewMode() const override { return hudMode; }
    [[nodiscard]] std::string lastViewMode() const override { return {}; }
    [[nodiscard]] std::pair<double, double> getCoordsOfComponentByType(const std::string&) const override {
        return {0, 0};
    }
    void showQuestClosingFlowAnimation(std::function<void()> onDone) override { onDone(); }
    [[nodiscard]] std::shared_ptr<platform::DisplayObjectContainer> davaveButton() override {
        return nullptr;
    }
    void showContextOptions(const std::vector<backend::seams::ContextMenuTile>& tiles) override {
        note("showContextOptions " + std::to_string(tiles.size()));
        shownTiles = tiles;
    }
    void hideContextOptions() override { note("hideContextOptions"); }

private:
    void note(const std::string& what) const { log_->push_back(what); }
    void hold(std::function<void()> done) {
        if (instantShows) {
            if (done) {
                done();
            }
        } else {
            heldShows.push_back(std::move(done));
        }
    }
    Log* log_;
    // The workshop the controllers open, its requests written into the log.
    crafttest::WorkshopRequests workshop_;
};

// The player's buildings holding one test entity, where the quests look for the building a task
// names (its scene's location's base key; the entity's level record must be in the static data).
struct HeldBuilding final : vess::managers::structures::IStructureEntityFactory {
    std::shared_ptr<TestStructureEntity> entity;

    void hold(const std::shared_ptr<TestStructureEntity>& e) {
        if (entity == e) {
            return;
        }
        entity = e;
        auto& players = vess::managers::structures::PlayerStructureManager::instance();
        players.setEntityFactory(this);
        players.addNewStructures({e->vo});
    }
    // The player's buildings destroy what they hold: it leaves `others`, which the caller destroys.
    void release(std::vector<std::shared_ptr<TestStructureEntity>>& others) {
        if (!entity) {
            return;
        }
        others.erase(std::remove(others.begin(), others.end(), entity), others.end());
        auto& players = vess::managers::structures::PlayerStructureManager::instance();
        players.reset();
        players.setEntityFactory(nullptr);
        entity.reset();
    }
    [[nodiscard]] std::shared_ptr<backend::seams::IStructureEntity>
    createStructureEntity(std::shared_ptr<backend::VO::StructureVO>) override {
        return entity;
    }
};

// A started framework with its descriptions over static data of the test's choice (scenes,
// locations and buildings), recording overlays and subsystems, and no screen.
class DataControllerTest : public vess::testing::HogFixture {
protected:
    void SetUp() override {
        HogFixture::SetUp();
        gantry::Gantry::startup();
        vess::fsm::StructuresFSMDescription::instance().reset();
        vess::fsm::StructuresFSMDescription::instance().initialize();
        overlays = std::make_shared<RecordingOverlays>(&log);
        GameplayOverlays::set(overlays);
        subsystems.install();
    }
    void TearDown() override {
        held.release(entities);
        for (auto& e : entities) {
            e->destroy();
        }
        entities.clear();
        GameplayOverlays::set(nullptr);
        backend::seams::SeamRegistry::instance().restoreDefaults();
        vess::fsm::StructuresFSMDescription::instance().reset();
        vess::managers::structures::StructureStaticDataManager::instance().reset();
        HogFixture::TearDown();
    }
    // Loads the tables, then the structure static data from them as well.
    void loadWorld(std::initializer_list<std::pair<const char*, std::vector<platform::amf::Value>>> tables) {
        load(tables);
        vess::managers::structures::StructureStaticDataManager::instance().initialize();
    }
    // A building entity of base key "b" on island "isle" at `level`, its controller made by `make`
    // and given its first server refresh, as the structure entity does.
    template <class C>
    std::shared_ptr<C> controllerFor(std::shared_ptr<TestStructureEntity>& e, std::uint32_t level,
                                     const std::string& type = "normal", std::int32_t buildSecs = 0) {
        e = std::make_shared<TestStructureEntity>(&log);
        e->baseTypeVO = std::make_shared<backend::VO::StructureBaseTypeVO>();
        e->baseTypeVO->key = "b";
        e->baseTypeVO->type = type;
        e->baseTypeVO->island_key = "isle";
        e->vo->structure_id = 7;
        e->setLevel(level, buildSecs);
        entities.push_back(e);
        auto c = std::make_shared<C>(e.get());
        e->setController(c);
        e->serverDataChanged();
        return c;
    }
    void setViewType(const std::string& type) {
        auto& views = r51core::ui::ViewManager::instance();
        views.registerView(
            type, std::make_shared<r51core::ui::View>(std::vector<std::shared_ptr<r51core::ui::Screen>>{}));
        views.switchToView(type, false);
    }
    gantry::ProcessManager& pm() { return *gantry::Gantry::processManager(); }
    // The player's buildings hold `e`, where the quests look for the building a task names (its
    // scene's location's base key; its level record must be in the static data).
    void holdBuilding(const std::shared_ptr<TestStructureEntity>& e) { held.hold(e); }
    [[nodiscard]] std::shared_ptr<RecordingOverlay> made(const std::string& name) const {
        auto it = overlays->made.find(name);
        return it == overlays->made.end() ? nullptr : it->second;
    }

    Log log;
    std::shared_ptr<RecordingOverlays> overlays;
    RecordingSubsystems subsystems{&log};
    std::vector<std::shared_ptr<TestStructureEntity>> entities;
    HeldBuilding held;
};

} // namespace controllertest
