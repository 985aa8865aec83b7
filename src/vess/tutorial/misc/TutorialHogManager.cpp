#include "vess/tutorial/misc/TutorialHogManager.h"

#include <utility>

#include "backend/VO/SceneObjectVO.h"
#include "backend/VO/SceneVO.h"
#include "r51core/debug/LogReporter.h"
#include "r51core/debug/Logger.h"
#include "r51core/ui/core/View.h"
#include "r51core/ui/managers/ViewManager.h"
#include "vess/HOG/controllers/HintController.h"
#include "vess/HOG/controllers/HogBaseGamePlayController.h"
#include "vess/HOG/helper/HogScene.h"
#include "vess/HOG/managers/HogScenePlay.h"
#include "vess/HOG/managers/ISceneScreen.h"
#include "vess/HOG/ui/SceneCompleteAnimation.h"
#include "vess/audio/AudioConstants.h"
#include "vess/audio/AudioManager.h"
#include "vess/common/AudioPaths.h"
#include "vess/events/TutorialEvent.h"
#include "vess/managers/WorldHudAccess.h"
#include "vess/managers/hog/HogLootRewardController.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/util/AssetPreloader.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/misc/TutorialHogGamePlayController.h"

namespace vess::tutorial::misc {

namespace {

using backend::VO::textOf;

const r51core::debug::LogReporter& reporter() {
    static const auto r = r51core::debug::LogReporter::ofClass<TutorialHogManager>();
    return r;
}

void dispatchOnTutorialBus(const char* type) {
    TutorialManager::instance().dispatchEvent(events::TutorialEvent(type));
}

} // namespace

TutorialHogManager::TutorialHogManager(platform::Singleton<TutorialHogManager>::Token) {
    registerHogView();
    _lootRewardController = std::make_unique<::vess::managers::hog::HogLootRewardController>();
}

TutorialHogManager::~TutorialHogManager() {
    cancelTimers();
}

void TutorialHogManager::handBackToNormalManager() {
    TutorialManager::instance().isTutorialScenePlayed(true);
    HOG::managers::HogManager::normalInstance().initialize();
}

// --- the view

void TutorialHogManager::registerHogView() {
    deregisterView();
    _screen = makeScreen(TUTORIAL_HOG_SCREEN);
    _hogView = std::make_shared<r51core::ui::View>(
        std::vector<std::shared_ptr<r51core::ui::Screen>>{_screen->screen()});
    r51core::ui::ViewManager::instance().registerView(TUTORIAL_HOG_VIEW, _hogView);
}

void TutorialHogManager::deregisterView() {
    if (_hogView) {
        r51core::ui::ViewManager::instance().deregisterView(TUTORIAL_HOG_VIEW, _hogView);
    }
    _hogView.reset();
}

// --- the start

void TutorialHogManager::startScene(SceneList sceneVOList, bool switchView, bool /*checkRequirements*/,
                                    std::optional<platform::amf::Value> extraParams,
                                    std::function<void()> /*setPlaySceneTileStatus*/) {
    if (sceneVOList.empty() || !sceneVOList.front()) {
        r51core::debug::Logger::warn(reporter(), "startScene", "no scene record to play");
        return;
    }
    cancelTimers();
    // The game root hands its world HUD to the normal manager; this one borrows it for the scene.
    setWorldHud(normalInstance().worldHud());
    registerHogView();
    if (auto* hud = worldHud()) {
        hud->hideContextOptions();
    }
    showLoaderPopup(false);
    _playedSceneVOList.clear();
    run_.findTimes.clear();
    run_.rewards.clear();
    run_.hintCounts.clear();
    run_.index = 0;
    _extraParams = std::move(extraParams);
    sceneActive = true;
    _sceneVOList = std::move(sceneVOList);
    const std::uint64_t runId = newRun();
    auto proceed = [this, runId, switchView] { onBannerLoaded(runId, switchView); };
    // Without the banner the scene still plays; its end goes on to the exit after the banner's wait.
    bannerPreload_ =
        HOG::ui::SceneCompleteAnimation::preloadAssets([proceed](const std::string&) { proceed(); }, proceed);
}

void TutorialHogManager::onBannerLoaded(std::uint64_t runId, bool switchView) {
    if (!isCurrentRun(runId) || !sceneActive) {
        return;
    }
    bannerPreload_.reset();
    resetLayerData();
    startModule();
    // The module's start begins a run of its own; a scene given up within it is no longer active.
    if (switchView && sceneActive) {
        r51core::ui::ViewManager::instance().switchToView(TUTORIAL_HOG_VIEW);
        if (auto* hud = worldHud()) {
            hud->setViewMode(TUTORIAL_HOG_VIEW);
        }
    }
}

void TutorialHogManager::startModule() {
    const auto record = getCurrSceneVO();
    if (!record) {
        return;
    }
    const std::string name = textOf(record->name);
    addSceneViewSounds(*record);
    // Every object of the scene, none chosen at random and no mastery: only "never" stays hidden.
    _sceneObjectsToFindMap.clear();
    if (const auto* objects =
            ::vess::managers::hog::HogStaticDataManager::instance().getSceneObjectsForScene(name)) {
        for (const auto& object : *objects) {
            if (object && textOf(object->difficulty) != "never") {
                _sceneObjectsToFindMap[object->symbolName()] = object;
            }
        }
    }
    setTotalItemsInCurrScene();
    initSFXList(*record);
    hogHudReady = false;
    hogSceneReady = false;
    const std::uint64_t runId = newRun();
    hasHud_ = true;
    scenePlay().buildHud(textOf(record->kind), [this, runId] {
        if (isCurrentRun(runId)) {
            onHogHudReady();
        }
    });
    // The art straight from the scene's folder: the tutorial keeps no scene cache.
    auto dictionary = std::make_shared<HOG::helper::HogSceneCallbackObj>();
    dictionary->sceneName = name;
    auto scene = HOG::helper::HogScene::create(
        record->assetFolderName() + "/",
        [this, runId](const std::shared_ptr<HOG::helper::HogSceneCallbackObj>& built) {
            if (!isCurrentRun(runId)) {
                return;
            }
            // The build may answer within `create`, before the tree is kept below.
            if (built && built->sceneSP) {
                _scene = built->sceneSP;
            }
            sceneRenderComplete();
        },
        [this, runId] {
            if (isCurrentRun(runId)) {
                onSceneArtFailed();
            }
        },
        dictionary);
    if (isCurrentRun(runId) && !_scene) {
        _scene = std::move(scene);
    }
    if (isCurrentRun(runId)) {
        sceneActive = true;
    }
}

// --- readiness and the preload window

void TutorialHogManager::onHogHudReady() {
    hogHudReady = true;
    scenePlay().setCloseButtonVisible(!option("hideCloseBtn"));
    // Never a way out of the first scene, whatever the start asked for.
    scenePlay().hideCloseButtonArt();
    if (hogSceneReady) {
        windowForPreloading();
    }
}

void TutorialHogManager::sceneRenderComplete() {
    hogSceneReady = true;
    if (hogHudReady) {
        windowForPreloading();
    }
}

void TutorialHogManager::windowForPreloading() {
    if (preloadTimer_ != 0) {
        return;
    }
    ::vess::managers::util::AssetPreloader::instance().preloadDatapack1DuringNUF();
    preloadTimer_ = platform::MainLoop::instance().callAfter(PRELOAD_WINDOW_MS, [this] {
        preloadTimer_ = 0;
        playScene();
    });
}

void TutorialHogManager::playScene() {
    const auto record = getCurrSceneVO();
    if (!record || !_scene) {
        return;
    }
    hideLoaderPopup();
    scenePlay().hideCloseButtonArt();
    if (_screen) {
        _screen->changeSceneSprite(_scene, run_.index > 0);
    }
    playing_ = record;
    const std::string handlerKind = textOf(record->kind) == "std" ? "std" : "regular";
    scenePlay().createHandlers(
        handlerKind, record->width, record->height,
        [](const HOG::controllers::HogBaseGamePlayController::ObjectMap& findMap) {
            return HOG::controllers::HogBaseGamePlayController::create<TutorialHogGamePlayController>(
                findMap);
        });
    hasHandlers_ = true;
    dispatchOnTutorialBus(TutorialManager::SCENE_READY.data());
    if (!textOf(record->intro_sfx).empty()) {
        audio::AudioManager::instance().CreateAndPlay(
            common::AudioPaths::getSFXPathByKey(textOf(record->intro_sfx)), audio::AudioConstants::SOUND);
    }
    ::vess::managers::util::AssetPreloader::instance().preloadDatapack2DuringNUF();
}

void TutorialHogManager::activateHintArrow() {
    scenePlay().hints()->initializeIdleTimer();
}

// --- the end

void TutorialHogManager::endScene() {
    scenePlay().hints()->resetIdleTimer();
    scenePlay().hints()->disposeIdleTimer();
    zoomOutScene();
    // The island comes back after the scene as it first shows, not where the player left it.
    if (const auto& map = ::vess::managers::islands::UserIslandManager::instance().activeIslandMap()) {
        map->forgetBookMarks();
    }
    if (playing_) {
        if (textOf(playing_->on_complete_sfx).empty()) {
            playing_->on_complete_sfx = std::string(ON_COMPLETE_DEFAULT_SOUND);
        }
        const std::string sound = common::AudioPaths::getSFXPathByKey(textOf(playing_->on_complete_sfx));
        setCompleteSound(sound);
        audio::AudioManager::instance().CreateAndPlay(sound, audio::AudioConstants::SOUND);
    }
    sceneEnded = playing_;
    playing_.reset();
    const std::uint64_t runId = newRun();
    showCompleteAnimation([this, runId] { onBannerPlayed(runId); });
    sceneActive = false;
}

void TutorialHogManager::onBannerPlayed(std::uint64_t runId) {
    // A banner that failed and then timed out would answer twice.
    if (!isCurrentRun(runId) || exitTimer_ != 0) {
        return;
    }
    ::vess::managers::util::AssetPreloader::instance().preloadIslandSnapshotThumbs();
    exitTimer_ = platform::MainLoop::instance().callAfter(EXIT_AFTER_BANNER_MS, [this] {
        exitTimer_ = 0;
        disposeCompleteAnimation();
        exitHogGamePlay();
    });
}

void TutorialHogManager::exitHogGamePlay() {
    HogManager::exitHogGamePlay();
}

void TutorialHogManager::cleanupHOG() {
    // The tutorial's tree is its own, not a cache's: it goes with the scene.
    const auto scene = _scene;
    HogManager::cleanupHOG();
    if (scene) {
        scene->dispose();
    }
}

void TutorialHogManager::onSceneArtFailed() {
    // Nothing else would close the loader or end the step that waits for play: the scene is given
    // up, and the tutorial goes on with the normal manager.
    r51core::debug::Logger::warn(reporter(), "startModule",
                                 "the art of the tutorial scene " + getCurrentSceneName() +
                                     " did not load; the tutorial goes on without it");
    const bool shown = r51core::ui::ViewManager::instance().currentViewType() ==
                       std::optional<std::string>(TUTORIAL_HOG_VIEW);
    hideLoaderPopup();
    // The tree that failed is inside its own failure call: it goes on the next turn.
    if (auto failed = std::exchange(_scene, nullptr)) {
        platform::MainLoop::instance().post([failed] { failed->dispose(); });
    }
    reset();
    if (shown) {
        auto& islands = ::vess::managers::islands::UserIslandManager::instance();
        if (islands.activeIslandMap() && islands.getActiveIsland()) {
            islands.switchToIslandView();
        } else {
            islands.switchToWorldView();
        }
    }
    handBackToNormalManager();
    dispatchOnTutorialBus(SCENE_FAILED);
}

// --- reset

void TutorialHogManager::cancelTimers() {
    auto& loop = platform::MainLoop::instance();
    if (preloadTimer_ != 0) {
        loop.cancel(preloadTimer_);
        preloadTimer_ = 0;
    }
    if (exitTimer_ != 0) {
        loop.cancel(exitTimer_);
        exitTimer_ = 0;
    }
}

void TutorialHogManager::reset() {
    // The preload window and the wait after the banner belong to this run: after a soft restart
    // they would start play or an exit in the next one.
    cancelTimers();
    bannerPreload_.reset();
    playing_.reset();
    const auto scene = _scene;
    HogManager::reset();
    if (scene) {
        scene->dispose();
    }
    _lootRewardController = std::make_unique<::vess::managers::hog::HogLootRewardController>();
    // Borrowed per scene: it is not kept past a reset, which the root's may not outlive.
    setWorldHud(nullptr);
}

} // namespace vess::tutorial::misc
