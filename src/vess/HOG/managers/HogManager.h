#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/VO/SceneObjectVO.h"
#include "backend/VO/SceneProgressVO.h"
#include "backend/VO/SceneResultVO.h"
#include "backend/VO/SceneRewardVO.h"
#include "backend/VO/SceneVO.h"
#include "platform/amf/Value.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Singleton.h"
#include "r51core/backend/VO/CallbackPair.h"
#include "r51core/backend/VO/TransportVO.h"
#include "vess/datatypes/hog/SceneRun.h"
#include "vess/managers/hog/ISceneFlow.h"

namespace platform::gpu {
class DisplayObject;
class DisplayObjectContainer;
} // namespace platform::gpu
namespace assets::loader {
class BackgroundAssetObjectLoader;
}
namespace r51core::ui {
class View;
}
namespace vess::ui::popups::history {
class HistoryItem;
}
namespace vess::managers {
class WorldHudAccess;
}
namespace vess::managers::hog {
class HogLootRewardController;
}
namespace vess::HOG::helper {
class HogScene;
class HogSceneCacher;
class STDSceneObjectSnapShots;
} // namespace vess::HOG::helper
namespace platform {
class BitmapData;
class DisplayObject;
} // namespace platform
namespace vess::ui::hog {
class BaseSceneObjectTile;
}
namespace vess::HOG::ui {
class SceneCompleteAnimation;
}

namespace vess::HOG::managers {

class HogScenePlay;
class ISceneScreen;

// Runs one hidden-object scene at a time, from the feature that asks for it until the player is
// back on the island or the world map: entry checks, the loader, each module's start on the server,
// objects, rewards, sounds, the scene art and the HUD, play, the finds, the end of each module and
// of the run with its results, the exit and the abort. Everything inside a running scene reaches the
// run through it.
//
// It owns the scene play, so a run plays the same way whoever started it: a tile, a popup or the
// console. The steps a variant may override are virtual, in the order the flow calls them. The
// popups that are steps of a run (out of energy, ready to start, the result tally) it opens itself.
class HogManager : public platform::Singleton<HogManager>, public ::vess::managers::hog::ISceneFlow {
    friend Singleton;

public:
    // Its scene play holds listeners on the global bus and timers on the main loop, which may be
    // gone when the process ends: the flow is left to the process's end, and a reset tears a run
    // down while everything still stands.
    static constexpr bool NEVER_DESTROYED = true;

    using Scene = std::shared_ptr<backend::VO::SceneVO>;
    using SceneList = std::vector<Scene>;
    using SceneObject = std::shared_ptr<backend::VO::SceneObjectVO>;
    using Reward = std::shared_ptr<backend::VO::SceneRewardVO>;
    using RewardList = std::vector<Reward>;
    using DisplayObjectPtr = std::shared_ptr<platform::gpu::DisplayObject>;
    using DisplayObjectList = std::vector<DisplayObjectPtr>;
    // Makes the screen of a scene view of that screen type ("hog_screen", "tutorial_hog_screen").
    using ScreenFactory = std::function<std::shared_ptr<ISceneScreen>(const std::string& screenType)>;
    using FinishObserver = std::function<void(const std::string& sceneName, std::int32_t total)>;

    static constexpr const char* EXIT_HOG = "exit_hog";
    static constexpr const char* ON_COMPLETE_DEFAULT_SOUND = "BV_SFX_VALMO_PU_1";
    static constexpr const char* HOG_VIEW = "hog_view";
    static constexpr const char* HOG_SCREEN = "hog_screen";
    static constexpr double EXIT_CLEANUP_DELAY_MS = 1000.0 / 30.0;
    // A banner that has not ended by then gives way to the result popup.
    static constexpr double COMPLETE_ANIMATION_TIMEOUT_MS = 10000;
    static constexpr const char* STAR_TALLY_SOUND = "$CATALOG$/sounds/UI/BV_UI_HOGStarTally.mp3";
    // The scenes whose first play counts as the significant event of the rate-the-app hook.
    static const std::vector<std::string>& rateThisAppSceneKeys();

    // Chosen at every call: the tutorial's scene manager while a tutorial plays and its scene is
    // not yet played, else the normal one; each is its own class's singleton.
    // Not a singleton: it hands out one of the two managers' own instances.
    [[nodiscard]] static HogManager& instance();
    // The normal scene manager, whatever plays.
    [[nodiscard]] static HogManager& normalInstance() { return Singleton::instance(); }

    ~HogManager() override;
    HogManager(const HogManager&) = delete;
    HogManager& operator=(const HogManager&) = delete;

    // The screen of the scene view, handed in by the game root; without one (the flow's own tests)
    // the plain `StandInSceneScreen`.
    static void setSceneScreenFactory(ScreenFactory factory);
    // Told once a run's finish reply has been handled, with the first module's name and the
    // server's total (the script mode ends its output with it). One observer a process.
    static void setFinishObserver(FinishObserver observer);
    // Where the completion banner goes where no game root offers its GPU stage (tests, gallery).
    static void setCompleteAnimationParent(std::shared_ptr<platform::gpu::DisplayObjectContainer> parent);

    // --- life cycle (1, 3, 23)
    virtual void initialize();
    void startScene(SceneList sceneVOList, bool switchView = true, bool checkRequirements = true,
                    std::optional<platform::amf::Value> extraParams = std::nullopt,
                    std::function<void()> setPlaySceneTileStatus = nullptr) override;
    virtual void reset();
    [[nodiscard]] bool isSceneActive() const override { return sceneActive; }
    // The scene play of every run: the module's HUD, input handler, gameplay controller and hints.
    [[nodiscard]] HogScenePlay& scenePlay() const { return *scenePlay_; }
    // The world HUD the game root hands the flow, which its scene play hands the input; null
    // without a root. Not owned, and kept by the reset: the root takes it back before it goes.
    void setWorldHud(::vess::managers::WorldHudAccess* hud) { worldHud_ = hud; }
    [[nodiscard]] ::vess::managers::WorldHudAccess* worldHud() const { return worldHud_; }

    // --- queries of the scene parts
    [[nodiscard]] Scene getCurrSceneVO() const { return getSceneVOAt(run_.index); }
    [[nodiscard]] Scene getSceneVOAt(std::int32_t index) const { return run_.getSceneVOAt(index); }
    [[nodiscard]] std::optional<std::string> getCurrSceneKind() const;
    [[nodiscard]] std::string getCurrentSceneName() const;
    [[nodiscard]] virtual std::string getCurrentSceneTitle() const;
    [[nodiscard]] const SceneList& playedSceneVOList() const { return _playedSceneVOList; }
    [[nodiscard]] const std::map<std::string, SceneObject>& sceneObjectsArray() const {
        return _sceneObjectsToFindMap;
    }
    [[nodiscard]] SceneObject getSceneObjectVO(const std::string& symbolName) const;
    [[nodiscard]] std::optional<std::string>
    getSceneObjectTitle(const std::optional<std::string>& name) const override;
    [[nodiscard]] std::int32_t totalItemsInCurrScene() const { return run_.totalItemsInCurrScene; }
    [[nodiscard]] const DisplayObjectList& currObjects() const { return _currObjects; }
    // The module's objects not yet listed, in the order the controller offers them.
    [[nodiscard]] const DisplayObjectList& lstAllRemainingObjects() const { return lstAllRemainingObjects_; }
    // The controller fills the remaining list once a module, from the scene's objects.
    void setRemainingObjects(DisplayObjectList objects) { lstAllRemainingObjects_ = std::move(objects); }
    // Takes `object` off the remaining list into the listed (findable) ones; false when it was not
    // remaining.
    bool takeRemainingObject(const DisplayObjectPtr& object);
    // Puts every listed object back on the remaining list, after the remaining ones (the camera
    // moved: the list is filled again from the new region).
    void returnListedObjects();
    // Forgets the module's listed and remaining objects.
    void clearObjects();
    [[nodiscard]] bool isObjectActive(const DisplayObjectPtr& object) const;
    void addToActiveObject(DisplayObjectPtr object) { _currObjects.push_back(std::move(object)); }
    // Once per find: the object leaves the findable list and the find time is kept.
    void makeObjectInactive(const DisplayObjectPtr& object);
    [[nodiscard]] DisplayObjectPtr findSpecialObjectInScene(const std::string& name) const;
    [[nodiscard]] const std::shared_ptr<helper::HogScene>& currScene() const { return _scene; }
    [[nodiscard]] ::vess::managers::hog::HogLootRewardController* lootRewardController() const {
        return _lootRewardController.get();
    }
    [[nodiscard]] std::uint32_t getMaxVisibleTiles() const override;
    [[nodiscard]] std::optional<std::string> getCurrentSceneItemSFX(std::int32_t item_no) const;
    void addToHintsUsedCount();
    [[nodiscard]] bool tutorialMode() const { return _tutorialMode; }
    void tutorialMode(bool value);
    [[nodiscard]] const std::string& getLastSpecialObjectTileName() const {
        return _lastSpecialObjectTileName;
    }
    // The special tile the special-object tutorial points at: the gameplay controller's answer while
    // there is one, else the tile of the last "special_tile_appeared" of this module; none outside
    // special-object modules.
    [[nodiscard]] std::shared_ptr<vess::ui::hog::BaseSceneObjectTile> findSpecialObjects() const;
    [[nodiscard]] const std::vector<platform::amf::Value>& getLeaderBoardVO() const { return _leaderBoardVO; }
    [[nodiscard]] bool checkSceneForUnlock(const std::string& sceneName) const;
    // What a start sends: the server id of every friend outside the network "mock", in the friends'
    // order.
    [[nodiscard]] std::vector<std::int32_t> friendServerIds() const;
    void enableFullScreenButton();
    void disableFullScreenButton();
    void savePopupHistory();
    virtual void activateHintArrow() {}
    [[nodiscard]] const datatypes::hog::SceneRun& run() const { return run_; }
    [[nodiscard]] const std::shared_ptr<ISceneScreen>& screen() const { return _screen; }
    [[nodiscard]] helper::HogSceneCacher* sceneCacher() const { return _sceneCacher.get(); }
    [[nodiscard]] bool isSceneEnding() const { return ending_; }
    // The running module's play has started: its tiles are in and its start time is kept.
    [[nodiscard]] bool playStarted() const { return started_; }
    // The runtime's multi-touch mode: gestures on, or off (while a later module's scene swaps in and
    // while the completion banner plays).
    [[nodiscard]] static bool gesturesOn();

    // --- end of a module and of the run, exit, abort
    virtual void endModule();
    virtual void endScene();
    // Reports the abort and leaves; nothing once the last module has ended.
    void abortScene();
    virtual void exitHogGamePlay();
    [[nodiscard]] const r51core::backend::VO::TransportVOPtr& lastData() const { return _lastData; }
    [[nodiscard]] double masteryLevel() const { return _masteryLevel; }
    [[nodiscard]] double prevMasteryLevel() const { return prevMasteryLevel_; }
    [[nodiscard]] const std::vector<std::shared_ptr<backend::VO::SceneProgressVO>>&
    sceneProgressVOList() const {
        return _sceneProgressVOList;
    }
    [[nodiscard]] const std::vector<std::shared_ptr<backend::VO::SceneResultVO>>&
    playedSceneResultVOList() const {
        return _playedSceneResultVOList;
    }
    [[nodiscard]] bool playedNewScene() const { return _playedNewScene; }
    [[nodiscard]] const std::shared_ptr<ui::SceneCompleteAnimation>& completeAnimation() const {
        return _animation;
    }
    // The page history saved when the scene view was entered; none outside a run.
    [[nodiscard]] const std::optional<std::vector<std::shared_ptr<vess::ui::popups::history::HistoryItem>>>&
    craftHistory() const {
        return craftHistory_;
    }

    // Clears the module's data (5).
    virtual void resetLayerData(bool doRestore = true);

    // --- the pictures of a silhouette module, taken once its scene is placed; released with the
    // module's data
    void populateObjectSnaps();
    [[nodiscard]] std::shared_ptr<platform::BitmapData>
    getSTDSceneObjectSnap(const std::string& itemName) const override;
    [[nodiscard]] helper::STDSceneObjectSnapShots* sceneObjectSnaps() const {
        return sceneObjectSnaps_.get();
    }

protected:
    HogManager();

    // 2, 4, 6 to 13, 16 to 19, 21, 22, 24
    virtual void registerHogView();
    virtual void showLoaderPopup(bool exiting);
    virtual void startModule();
    virtual void addSceneViewSounds(const backend::VO::SceneVO& sceneVO);
    virtual std::int32_t setTotalItemsInCurrScene();
    virtual void initSFXList(const backend::VO::SceneVO& sceneVO);
    virtual void onHogHudReady();
    virtual void sceneRenderComplete();
    virtual void playScene();
    virtual void hideLoaderPopup();
    virtual void zoomOutScene();
    virtual void showCompleteAnimation(std::function<void()> onCompleteCB = nullptr);
    virtual void onSceneAnimationComplete();
    virtual void disposeCompleteAnimation();
    virtual void cleanupHOG();
    virtual void tryLaunchingRateThisAppPopup();
    virtual void deregisterView();

    // The view a run of this manager shows.
    [[nodiscard]] virtual const char* viewName() const { return HOG_VIEW; }
    // A new run: what the replies and timers of an earlier one carry no longer counts.
    std::uint64_t newRun() { return ++runId_; }
    [[nodiscard]] bool isCurrentRun(std::uint64_t runId) const { return runId == runId_; }
    [[nodiscard]] bool option(const std::string& key) const;
    void stopListening(platform::ListenerHandle& handle);
    // The completion sound the exit's clean-up stops.
    void setCompleteSound(std::string path) { completeSound_ = std::move(path); }
    // A screen of that type from the installed factory, else the stand-in.
    [[nodiscard]] static std::shared_ptr<ISceneScreen> makeScreen(const std::string& screenType);

    datatypes::hog::SceneRun run_;
    SceneList& _sceneVOList = run_.modules;
    bool sceneActive = false;
    std::optional<platform::amf::Value> _extraParams;
    SceneList _playedSceneVOList;
    std::vector<std::int64_t> _sceneStartTime;
    std::map<std::string, SceneObject> _sceneObjectsToFindMap;
    DisplayObjectList _currObjects;
    std::shared_ptr<helper::HogScene> _scene;
    std::shared_ptr<ISceneScreen> _screen;
    std::shared_ptr<r51core::ui::View> _hogView;
    bool hogHudReady = false;
    bool hogSceneReady = false;
    bool hasHud_ = false;
    bool hasHandlers_ = false;
    std::unique_ptr<::vess::managers::hog::HogLootRewardController> _lootRewardController;
    std::unique_ptr<helper::HogSceneCacher> _sceneCacher;
    std::optional<std::vector<std::string>> currentSceneSFX;
    std::vector<platform::amf::Value> _leaderBoardVO;
    std::string _lastSpecialObjectTileName;
    bool _tutorialMode = false;
    double prevMasteryLevel_ = 0;
    double _masteryLevel = 0;
    bool _playedNewScene = false;
    Scene sceneEnded;
    std::vector<std::shared_ptr<backend::VO::SceneProgressVO>> _sceneProgressVOList;
    std::vector<std::shared_ptr<backend::VO::SceneResultVO>> _playedSceneResultVOList;
    r51core::backend::VO::TransportVOPtr _lastData;
    std::shared_ptr<ui::SceneCompleteAnimation> _animation;
    std::unique_ptr<helper::STDSceneObjectSnapShots> sceneObjectSnaps_;

public:
    explicit HogManager(Token) : HogManager() {}

private:
    void onPreloadDone(std::uint64_t runId, bool switchView);
    void onStartReply(std::uint64_t runId, const r51core::backend::VO::TransportVOPtr& reply);
    void onStartFailed(std::uint64_t runId, const r51core::backend::VO::TransportVOPtr& reply);
    void onFinishReply(const r51core::backend::VO::TransportVOPtr& reply);
    void onFinishFailed();
    void startPlay();
    void playAgain();
    void switchBack();
    void disposeRunData();
    void showResultPopup(bool showPlayAgain, bool withOptions);
    void onPopupRemoved(platform::Event& event);
    void onSpecialTileAppeared(platform::Event& event);
    [[nodiscard]] static std::int64_t nowSeconds();

    // One per started run, so that the replies of a run left early do nothing in the next.
    std::uint64_t runId_ = 0;
    SceneList pendingModules_;
    std::shared_ptr<assets::loader::BackgroundAssetObjectLoader> preload_;
    bool ending_ = false;
    bool started_ = false;
    std::string completeSound_;
    platform::ListenerHandle popupRemoved_;
    platform::ListenerHandle specialTile_;
    std::weak_ptr<platform::DisplayObject> announcedSpecialTile_;
    platform::ListenerHandle timeElapsed_;
    platform::MainLoop::TaskId cleanupTimer_ = 0;
    platform::MainLoop::TaskId animationTimeout_ = 0;
    DisplayObjectList lstAllRemainingObjects_;
    std::optional<std::vector<std::shared_ptr<vess::ui::popups::history::HistoryItem>>> craftHistory_;
    // Made with the flow and kept for its life: it outlives every module it plays.
    std::unique_ptr<HogScenePlay> scenePlay_;
    ::vess::managers::WorldHudAccess* worldHud_ = nullptr;
};

} // namespace vess::HOG::managers
