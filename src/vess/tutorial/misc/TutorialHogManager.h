#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/MainLoop.h"
#include "platform/core/Singleton.h"
#include "vess/HOG/managers/HogManager.h"

namespace assets::loader {
class BackgroundAssetObjectLoader;
}

namespace vess::tutorial::misc {

// The new player's first hidden-object scene, played on the device alone: no server call from its
// start to its exit, every object of the scene but those of difficulty "never", one listed object
// until the first find, a fixed preload window before play and the completion banner without a
// result popup. `HogManager::instance` hands it out while a tutorial plays and its scene is not
// yet played, so every caller of the scene manager reaches it unawares; it replaces the steps of
// the normal flow that differ and inherits the rest (the exit among them).
class TutorialHogManager : public HOG::managers::HogManager, public platform::Singleton<TutorialHogManager> {
    friend class platform::Singleton<TutorialHogManager>;

public:
    using platform::Singleton<TutorialHogManager>::instance;

    static constexpr const char* TUTORIAL_HOG_VIEW = "tutorial_hog_view";
    static constexpr const char* TUTORIAL_HOG_SCREEN = "tutorial_hog_screen";
    // Play starts this long after both the HUD and the scene art are ready, the loader still up.
    static constexpr double PRELOAD_WINDOW_MS = 3000;
    // The exit starts this long after the banner has played.
    static constexpr double EXIT_AFTER_BANNER_MS = 2500;
    // On the tutorial's bus when the scene cannot be played (no record, art that does not load):
    // the step that started it ends on it as on "scene_ready".
    static constexpr const char* SCENE_FAILED = "tutorial_scene_failed";

    explicit TutorialHogManager(platform::Singleton<TutorialHogManager>::Token);
    ~TutorialHogManager() override;

    void startScene(SceneList sceneVOList, bool switchView = true, bool checkRequirements = true,
                    std::optional<platform::amf::Value> extraParams = std::nullopt,
                    std::function<void()> setPlaySceneTileStatus = nullptr) override;
    void reset() override;
    void endScene() override;
    void exitHogGamePlay() override;
    // Starts the idle-hint timer, which this scene does not start by itself.
    void activateHintArrow() override;

    // The scene record being played: set when play begins, cleared when the scene ends.
    [[nodiscard]] const Scene& playingScene() const { return playing_; }
    // Whether the preload window, or the wait after the banner, is running.
    [[nodiscard]] bool preloadWindowOpen() const { return preloadTimer_ != 0; }
    [[nodiscard]] bool exitPending() const { return exitTimer_ != 0; }

    // The tutorial's scene phase is over: every caller gets the normal manager from now on, which
    // initialises once more.
    static void handBackToNormalManager();

protected:
    void registerHogView() override;
    void deregisterView() override;
    void startModule() override;
    void onHogHudReady() override;
    void sceneRenderComplete() override;
    void playScene() override;
    void cleanupHOG() override;
    [[nodiscard]] const char* viewName() const override { return TUTORIAL_HOG_VIEW; }

private:
    void onBannerLoaded(std::uint64_t runId, bool switchView);
    void windowForPreloading();
    void onBannerPlayed(std::uint64_t runId);
    void onSceneArtFailed();
    void cancelTimers();

    Scene playing_;
    std::shared_ptr<assets::loader::BackgroundAssetObjectLoader> bannerPreload_;
    platform::MainLoop::TaskId preloadTimer_ = 0;
    platform::MainLoop::TaskId exitTimer_ = 0;
};

} // namespace vess::tutorial::misc
