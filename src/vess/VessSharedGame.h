#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/seams/IGameRoot.h"
#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"
#include "r51core/Game.h"
#include "r51core/ui/core/Screen.h"
#include "vess/wiring/Wire.h"

namespace platform {
class Sprite;
class Stage;
} // namespace platform

namespace platform::gpu {
class Sprite;
class Stage;
} // namespace platform::gpu

namespace r51core::ui {
class View;
}

namespace vess::ui::overlays {
class SplashOverlayComponent;
class StaticSplashOverlay;
} // namespace vess::ui::overlays

namespace vess {

namespace ui::popups {
class GamePopupFront;
}
namespace ui::huds {
class CurrentWorldHud;
}
namespace ui::transitions {
class CloudIslandTransitions;
}
namespace ui::stage3DEffects {
class UpgradeEffects;
}
namespace screens::map {
class WorldEngineAdapter;
}

// The game's root: the application object every start runs on. It owns the two roots of the
// picture (a display-list container and a GPU container, both replaced at every start), the game
// state, and the soft restart, which resets the managers in a fixed order and runs the start again
// in place, on the same process, stage, renderer and singletons.
//
// The steps of construction, of being added to the stage, of the one-time initialisation, of every
// start, of the main managers and of `startup` are held as tables in their fixed order. The install
// table wires the core and the world itself and takes each subsystem's rows from that subsystem's
// wiring, in start order.
class VessSharedGame : public r51core::Game,
                       public r51core::ui::Screen,
                       public backend::seams::IGameRoot,
                       public std::enable_shared_from_this<VessSharedGame> {
public:
    static constexpr const char* LOADING = "GameLoading";
    static constexpr const char* RELOADING = "GameReloading";
    static constexpr const char* LOADED = "GameLoaded";
    static constexpr const char* INITIAL_VIEW = "initial_view";
    // The one-time initialisation follows being added to the stage after this long.
    static constexpr double INITIALISE_DELAY_MS = 50;
    // The splash popup over a texture re-upload closes this long after the textures are back.
    static constexpr double SPLASH_CLOSE_DELAY_MS = 3000;

    // Makes the GPU stage, once per process; the desktop runtime's own.
    using GpuStageMaker = std::function<std::shared_ptr<platform::gpu::Stage>()>;

    // A row of one of the root's tables.
    struct Step {
        const char* name;
        void (*run)(VessSharedGame& game);
    };
    [[nodiscard]] static const std::vector<Step>& constructionSteps();
    [[nodiscard]] static const std::vector<Step>& addedToStageSteps();
    [[nodiscard]] static const std::vector<Step>& initialisationSteps();
    [[nodiscard]] static const std::vector<Step>& restartSteps();
    [[nodiscard]] static const std::vector<Step>& rootAdditionSteps();
    [[nodiscard]] static const std::vector<Step>& mainManagerSteps();
    [[nodiscard]] static const std::vector<Step>& startupSteps();

    // The stage must outlive the game (the runtime's). Runs the install table, then the
    // construction table.
    VessSharedGame(platform::Stage& stage, GpuStageMaker gpuStage);
    ~VessSharedGame() override;

    // Once the game is held by a shared pointer: puts its root on the stage, which runs the
    // added-to-stage table and, 50 ms later, the one-time initialisation and the first start.
    void addToStage();

    // --- game state
    [[nodiscard]] static const std::string& GameStatus();
    [[nodiscard]] static bool isGameFullyLoadedNow() { return GameStatus() == LOADED; }
    // Queues a soft restart on the frame-time window, so it begins in the next frame, outside the
    // caller's stack.
    static void requestGameRefresh();

    // backend::seams::IGameRoot
    [[nodiscard]] bool isGameFullyLoaded() const override { return isGameFullyLoadedNow(); }
    void forceGameRefresh() override { requestGameRefresh(); }
    // Forces the start's splash off, when the root still holds it.
    void hideLoadingOverlay() override;

    // The splash component of the current start, from its making until `worldLoaded`; else null.
    [[nodiscard]] const std::shared_ptr<ui::overlays::SplashOverlayComponent>& splashOverlay() const {
        return splashOverlay_;
    }
    // The splash of the first frames while it is on the stage; else null.
    [[nodiscard]] const std::shared_ptr<ui::overlays::StaticSplashOverlay>& staticSplash() const {
        return staticSplash_;
    }
    // The world map is ready: the splash is told so and the root lets go of it.
    void worldLoaded() override;

    // The start sequence: the first start and every soft restart.
    void startReinitialize();

    // The debug overlay: set up once per process, in live mode unless the program asks for debug
    // mode (the desktop option --debug-overlay); shown and hidden on the layer "console".
    static void setVIZDebugMode(bool debug);
    void initializeVIZConsole();
    void showVIZ();
    void hideVIZ();
    void initializeGpuLayer();
    [[nodiscard]] const std::shared_ptr<platform::gpu::Sprite>& getGpuRoot() const { return gpuRoot_; }
    [[nodiscard]] const std::shared_ptr<platform::Sprite>& displayRoot() const { return displayRoot_; }
    [[nodiscard]] platform::Stage& stage() { return stage_; }
    [[nodiscard]] const std::shared_ptr<platform::gpu::Stage>& gpuStage() const { return gpuStage_; }
    [[nodiscard]] static std::int32_t gpuAppWidth();
    [[nodiscard]] static std::int32_t gpuAppHeight();
    // The GPU area's size where no game root sizes it from its stage (the UI gallery, tests).
    static void setGpuAppSize(std::int32_t width, std::int32_t height);
    [[nodiscard]] double uiScale() const { return uiScale_; }

    // The game's popup front, with the record of what it was asked.
    [[nodiscard]] ui::popups::GamePopupFront& popupFront() { return *popupFront_; }

    // How many starts ran to `startup` in this process.
    [[nodiscard]] int startupsReached() const { return startupsReached_; }

    // Starts `startReinitialize` has begun in this process.
    [[nodiscard]] int startsBegun() const { return startsBegun_; }

    // The application's version; only the mobile entry knows it (the base throws).
    [[nodiscard]] virtual std::string getAppVersion() const;

    // r51core::ui::Screen: the root is the only screen of the initial view.
    void hide() override {}
    void show() override {}
    void preSwitchTo(SwitchCallback callback) override { callback(*this); }
    void postSwitchTo() override {}
    void preSwitchFrom(SwitchCallback callback) override { callback(*this); }
    void postSwitchFrom() override {}
    void refresh() override {}
    void dispose() override {}
    void handleMouseWheel(double) override {}
    void setTouchable(bool) override {}
    void setOwnerView(r51core::ui::View* view) override { ownerView_ = view; }
    [[nodiscard]] r51core::ui::View* ownerView() const override { return ownerView_; }

    // The start-up progress source.
    [[nodiscard]] bool isloadStartedForAssets() const override;
    [[nodiscard]] int getPercentAssetsDownloaded() const override;
    [[nodiscard]] int checkResourcePartPercent(int assetsPercent) const override;

    void startup() override;

protected:
    void preInitialize() override;
    void onPreInitialize() override;
    void assertFlashVars() override {}
    void pushProfiles() override;
    void setInitMode() override;
    void initPopupManager() override;
    void initGameXmlStaticDataManager() override;
    void initializeGameAssetsDownloadManager() override;
    void initMainManagers() override;
    void onCatalogUnavailable() override;
    [[nodiscard]] platform::Stage* mainStage() override { return &stage_; }
    [[nodiscard]] platform::DisplayObject* mainObject() override;

    // Hands the start to the start-up glue, which begins it and polls the progress once a frame
    // until `startup`.
    void beginPreloaderGlue();

    // The application went to the background with a GPU context: when the context is made again
    // and the device restores its textures, the re-upload is announced ("texture_upload_started")
    // and the splash popup it opens closes 3000 ms after "texture_uploaded".
    void markContextForRebuild(bool deviceRestoresContext);

    // Called with the start's launch parameters in place: the consent chain and version gate of
    // the mobile entry run here before `onPreInitialize`.
    virtual void onLaunchParameters(bool fromServer);

private:
    // The root whose start a queued refresh runs again; null while none lives.
    [[nodiscard]] static VessSharedGame*& liveRoot();
    static void runTable(VessSharedGame& game, const std::vector<Step>& steps);
    // Every wire the game puts in place, in start order: the core's and the world's here, each
    // subsystem's from its own wiring. Built once by the constructor, which runs it forward; the
    // destructor runs it backward.
    [[nodiscard]] wiring::Wires installTable();
    void computeStageSize();
    void showStaticSplash();
    // The intro splash of this start on the splash layer, in place of the static one.
    void createLoadingOverlay();
    void afterStaticData();
    void waitForTexts();
    // At every GPU context creation, and at every end of a texture re-upload.
    void onContextCreated();
    void onTexturesUploaded();

    platform::Stage& stage_;
    GpuStageMaker makeGpuStage_;
    std::shared_ptr<platform::gpu::Stage> gpuStage_;
    // Owned by the root for the current start; the stage's child list holds them too.
    std::shared_ptr<platform::Sprite> appRoot_; // the application's root display object
    std::shared_ptr<platform::Sprite> displayRoot_;
    std::shared_ptr<platform::gpu::Sprite> gpuRoot_;
    std::shared_ptr<ui::popups::GamePopupFront> popupFront_;
    // Handed to the managers that switch or read the world HUD; the install table takes it back
    // from them before the root goes.
    std::unique_ptr<ui::huds::CurrentWorldHud> worldHud_;
    // The clouds the islands switch under; handed to the island manager by the install table.
    std::unique_ptr<ui::transitions::CloudIslandTransitions> islandTransitions_;
    // The maps, building entities and clouds of the world engine, handed to the islands, the
    // buildings and the transitions by the install table.
    std::unique_ptr<screens::map::WorldEngineAdapter> worldEngine_;
    // The upgrade shows with the map's energy banner, handed to the building controllers by the
    // install table.
    std::unique_ptr<ui::stage3DEffects::UpgradeEffects> upgradeEffects_;
    // Built after the parts above, which its rows hand out; taken back before they go.
    wiring::Wires wires_;
    std::shared_ptr<ui::overlays::StaticSplashOverlay> staticSplash_;
    std::shared_ptr<ui::overlays::SplashOverlayComponent> splashOverlay_;
    r51core::ui::View* ownerView_ = nullptr;
    // The view "initial_view" of the last `startup`; it points at the root without owning it.
    std::shared_ptr<r51core::ui::View> initialView_;
    double uiScale_ = 1;
    bool mainManagersRun_ = false;
    int startupsReached_ = 0;
    int startsBegun_ = 0;
    // Restarts in a row in which a step threw; the second one ends in the blocking popup.
    int failedRestarts_ = 0;
    platform::ScopedListener onResize_;
    platform::ScopedListener onStorageLow_;
    platform::MainLoop::TaskId initialiseTask_ = 0;
    // Both set when the application goes to the background; together they mark a context made
    // again after a deactivation.
    bool isContextCreated_ = false;
    bool isDeviceContextRestored_ = false;
    platform::ScopedListener contextCreated_;
    platform::ScopedListener texturesUploaded_;
    // The splash closes still to come, one for each "texture_uploaded".
    std::vector<platform::MainLoop::TaskId> splashCloseTasks_;
    bool vizShown_ = false;
};

} // namespace vess
