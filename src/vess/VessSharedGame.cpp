/*
 * Drives the game from construction to a running world, and through soft restarts, by running
 * ordered tables of named steps against one root object. The constructor installs the wires that
 * join the subsystems; addToStage lays out the stage and schedules the one-time initialisation,
 * whose last row calls startReinitialize. That resets the old state, rebuilds the display and GPU
 * roots and begins loading. Data then arrives through callbacks that lead to initMainManagers once
 * the static data and the texts are in, and startup runs the closing table. The managers are
 * singletons that outlast a start, so the order of the rows carries their dependencies.
 */
#include "vess/VessSharedGame.h"

#include <climits>
#include <cmath>
#include <utility>

#include "assets/loader/BaseAssetLoader.h"
#include "assets/textures/MasterTextureManager.h"
#include "assets/utils/TimeWindowUtils.h"
#include "backend/VO/TextLookup.h"
#include "backend/VessClientErrorReportManager.h"
#include "backend/VessDataManager.h"
#include "backend/VessUserLoadProfileEnum.h"
#include "backend/managers/VessTrackerEventPriorityManager.h"
#include "backend/seams/IConnectionTexts.h"
#include "backend/seams/IKingdomScenes.h"
#include "backend/seams/IPopupFront.h"
#include "backend/seams/ITracker.h"
#include "backend/virals/ViralInterfaceController.h"
#include "gantry/engine/Gantry.h"
#include "platform/core/Error.h"
#include "platform/core/Event.h"
#include "platform/core/ProcessReset.h"
#include "platform/display/Multitouch.h"
#include "platform/display/NativeApplication.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/gpu/ContextRegistry.h"
#include "platform/gpu/Sprite.h"
#include "platform/gpu/Stage.h"
#include "platform/gpu/events/Event.h"
#include "r51core/Preloader.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/assets/AssetDescriptor.h"
#include "r51core/assets/AssetsCatalog.h"
#include "r51core/assets/AssetsContentManager.h"
#include "r51core/assets/content/WaitingForAssetsSprite.h"
#include "r51core/assets/loading/AssetsLoaderManager.h"
#include "r51core/backend/SocialNetworkEnum.h"
#include "r51core/backend/managers/TrackerWrapper.h"
#include "r51core/debug/ConsoleConstants.h"
#include "r51core/debug/LogReporter.h"
#include "r51core/debug/Logger.h"
#include "r51core/debug/Profiler.h"
#include "r51core/device/StageReference.h"
#include "r51core/events/ALMEvent.h"
#include "r51core/events/TextureStateEvent.h"
#include "r51core/managers/ABTestManager.h"
#include "r51core/managers/DecideLoadingSequenceManager.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "r51core/managers/FrameManager.h"
#include "r51core/managers/GlobalEventManager.h"
#include "r51core/managers/I18nManager.h"
#include "r51core/managers/InitModeManager.h"
#include "r51core/managers/ProcessManager.h"
#include "r51core/managers/UserLoadProfileEnum.h"
#include "r51core/popups/PopupManager.h"
#include "r51core/social/FacebookMobile.h"
#include "r51core/ui/core/View.h"
#include "r51core/ui/managers/ViewManager.h"
#include "vess/HOG/helper/AssetPaths.h"
#include "vess/HOG/managers/HogManager.h"
#include "vess/HOG/managers/SceneCommands.h"
#include "vess/HOG/managers/SceneFlowDoor.h"
#include "vess/UserState.h"
#include "vess/achievements/AchievementCommand.h"
#include "vess/achievements/AchievementManager.h"
#include "vess/common/GpuAppSize.h"
#include "vess/crafts/managers/CraftCommand.h"
#include "vess/crafts/managers/CraftManager.h"
#include "vess/crafts/managers/CraftSlotManager.h"
#include "vess/crafts/ui/CraftViewManager.h"
#include "vess/crafts/ui/popups/CraftSlotsCommands.h"
#include "vess/datatypes/BadConnectionTextEnum.h"
#include "vess/entities/entityTypes/effects/EffectsManager.h"
#include "vess/entities/entityTypes/structures/EnergyReqReductionAnimation.h"
#include "vess/friendladder/HelpingCommands.h"
#include "vess/fsm/structures/description/StructuresFSMDescription.h"
#include "vess/fsm/structures/gameplaycontrollers/BaseGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/StructureGameplayController.h"
#include "vess/fsm/structures/gameplaycontrollers/overlays/GameplayOverlays.h"
#include "vess/kingdomrevisits/KingdomArcsCommand.h"
#include "vess/kingdomrevisits/KingdomRevisitsManager.h"
#include "vess/managers/AnimationManager.h"
#include "vess/managers/ConsoleCommandManager.h"
#include "vess/managers/DavaveInfoSyncManager.h"
#include "vess/managers/DavaveIslandManager.h"
#include "vess/managers/FriendsInfoCommand.h"
#include "vess/managers/GamePausedPopupManager.h"
#include "vess/managers/IdlePopupManager.h"
#include "vess/managers/ItemTransactionManager.h"
#include "vess/managers/LaunchConfiguration.h"
#include "vess/managers/MaterialManager.h"
#include "vess/managers/MobileBackendConfigManager.h"
#include "vess/managers/NativeDialogsManager.h"
#include "vess/managers/NewspaperCommand.h"
#include "vess/managers/NewspaperManager.h"
#include "vess/managers/PlayerStatsTracker.h"
#include "vess/managers/PopupQueue.h"
#include "vess/managers/PromotionalEventDataManager.h"
#include "vess/managers/RateThisAppManager.h"
#include "vess/managers/RuleManager.h"
#include "vess/managers/StaticDataABTestManager.h"
#include "vess/managers/T3SceneManager.h"
#include "vess/managers/T4KingdomManager.h"
#include "vess/managers/TradingPostManager.h"
#include "vess/managers/UserInitialDataManager.h"
#include "vess/managers/UserInventoryManager.h"
#include "vess/managers/UserP0DataManager.h"
#include "vess/managers/UserSettingsManager.h"
#include "vess/managers/UserSocialNetworksManager.h"
#include "vess/managers/UserUnlocksManager.h"
#include "vess/managers/VazViralManager.h"
#include "vess/managers/VessAssetsDownloadManager.h"
#include "vess/managers/VessPopupPriorityManager.h"
#include "vess/managers/VessXmlStaticDataManager.h"
#include "vess/managers/VxkCommand.h"
#include "vess/managers/hog/HOGEventManager.h"
#include "vess/managers/hog/HogMasteryManager.h"
#include "vess/managers/hog/HogStaticDataManager.h"
#include "vess/managers/hog/SceneInfoCommand.h"
#include "vess/managers/islands/FriendIslandManager.h"
#include "vess/managers/islands/IslandCommands.h"
#include "vess/managers/islands/UserIslandManager.h"
#include "vess/managers/islands/VisitCommands.h"
#include "vess/managers/nativeExtensions/CrittercismManager.h"
#include "vess/managers/nativeExtensions/NativeStartupCommand.h"
#include "vess/managers/nativeExtensions/VessNativeExtensionManager.h"
#include "vess/managers/notifications/GameNotificationManager.h"
#include "vess/managers/structures/IStructureEntityFactory.h"
#include "vess/managers/structures/PlayerStructureManager.h"
#include "vess/managers/structures/StructureSeams.h"
#include "vess/managers/structures/StructureStaticDataManager.h"
#include "vess/managers/util/AssetStaticDataFileLoader.h"
#include "vess/messagecenter/MessageCenterManager.h"
#include "vess/messagecenter/MessageCentreCommand.h"
#include "vess/messagecenter/MessageCommand.h"
#include "vess/quests/managers/QuestCommands.h"
#include "vess/quests/managers/QuestManager.h"
#include "vess/quests/ui/popups/QuestBookCommand.h"
#include "vess/screens/HogSceneScreenAdapter.h"
#include "vess/screens/map/WorldEngineAdapter.h"
#include "vess/screens/map/WorldMap.h"
#include "vess/syncedgame/AccountPopups.h"
#include "vess/tradingPost/TradeCommand.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/tutorial/ui/highlightUI/CutHighlightBaseUI.h"
#include "vess/tutorial/utils/TutorialCommand.h"
#include "vess/tutorial/utils/TutorialSavesCommand.h"
#include "vess/ui/LayerEnum.h"
#include "vess/ui/VessUIManager.h"
#include "vess/ui/base/ToolkitJuggler.h"
#include "vess/ui/base/managers/UILayoutManager.h"
#include "vess/ui/huds/CurrentWorldHud.h"
#include "vess/ui/huds/WorldHUD.h"
#include "vess/ui/overlays/MobileIntroSplashOverlay.h"
#include "vess/ui/overlays/SplashOverlayComponent.h"
#include "vess/ui/overlays/StaticSplashOverlay.h"
#include "vess/ui/overlays/WorldLoadingScreen.h"
#include "vess/ui/popups/GamePausedAlert.h"
#include "vess/ui/popups/GamePopupFront.h"
#include "vess/ui/popups/TextInputDialogPopup.h"
#include "vess/ui/popups/managers/GamePopupQueue.h"
#include "vess/ui/popups/managers/PopupManagerBV.h"
#include "vess/ui/popups/sceneSelector/SceneSelectorCommand.h"
#include "vess/ui/popups/views/KingdomUnlockCommand.h"
#include "vess/ui/settings/SettingsPages.h"
#include "vess/ui/stage3DEffects/KingdomHudCommand.h"
#include "vess/ui/stage3DEffects/UpgradeEffects.h"
#include "vess/ui/stage3Doverlays/worldobjects/Stage3DOverlayMaker.h"
#include "vess/ui/tooltip/VessTooltipFunction.h"
#include "vess/ui/transitions/CloudIslandTransitions.h"
#include "vess/ui/transitions/TransitionManager.h"
#include "vess/viz/VIZManager.h"
#include "vess/wiring/CraftWiring.h"
#include "vess/wiring/FriendLadderWiring.h"
#include "vess/wiring/HubWiring.h"
#include "vess/wiring/KingdomRevisitsWiring.h"
#include "vess/wiring/MessageCenterWiring.h"
#include "vess/wiring/QuestWiring.h"
#include "vess/wiring/RootParts.h"
#include "vess/wiring/SocialWiring.h"
#include "vess/wiring/T4Wiring.h"
#include "vess/wiring/TradingPostWiring.h"
#include "vess/wiring/TutorialWiring.h"
// Last: its namespace vess::ui::managers would shadow vess::managers in the headers above.
#include "vess/ui/managers/Stage3DCacheManager.h"

namespace vess {

using r51core::Game;
using r51core::R51;
using r51core::R51LogLevel;
namespace rm = r51core::managers;
namespace vm = vess::managers;

namespace {
constexpr const char* REPORTER = "[object VessSharedGame]";

// What GameStatus reports. It begins at LOADING; the restart table moves it to RELOADING and the
// startup table to LOADED, both through setStatus.
struct RootState {
    std::string status = VessSharedGame::LOADING;
};
// A function-local static, so the record exists at first use whatever the order of static
// initialisation. The tracking call is the initialiser of a second static, so it is made once, on
// that same first use.
RootState& rootState() {
    static RootState s;
    // The game state belongs to the process: a soft restart moves it on, never back to "loading".
    [[maybe_unused]] static const bool tracked = platform::ProcessReset::track(
        "vess::VessSharedGame", [] { s = RootState{}; }, platform::ProcessReset::Scope::Process);
    return s;
}

// method may be left out: the null default becomes an empty string before it reaches the logger.
void log(const std::string& message, const char* method = nullptr) {
    R51::logger().log(R51LogLevel::LOG_LEVEL_PRINT, REPORTER, message, method != nullptr ? method : "");
}

void setStatus(const std::string& status) {
    rootState().status = status;
}
} // namespace

// --- tables ------------------------------------------------------------------------------------

wiring::Wires VessSharedGame::installTable() {
    using namespace backend::seams;
    using wiring::handIn;
    using wiring::onInstance;
    using wiring::seam;
    namespace islands = vm::islands;
    namespace structures = vm::structures;
    using vess::ui::transitions::TransitionManager;
    // The owned parts are dereferenced here, so the constructor must have made them before it
    // calls this method. The GPU stage is handed over as a getter instead, because it does not
    // exist yet at that point: initializeGpuLayer makes it in the first run of the restart table.
    const wiring::RootParts parts{*worldHud_, *worldEngine_, *islandTransitions_, popupFront_,
                                  [this] { return gpuStage_.get(); }};
    // Plain pointers for the lambdas below. parts is a local and is gone when this method returns,
    // so a lambda that held on to it by reference would dangle when it runs later. What the
    // pointers lead to belongs to the root and outlasts the wires, since the destructor uninstalls
    // them in its body, before any member is destroyed.
    auto* const hud = &parts.worldHud;
    auto* const engine = &parts.worldEngine;
    auto* const clouds = &parts.islandTransitions;
    // The order is the start's, and the destructor's backward: a subsystem whose rows stand apart
    // in it is called once for each run of them.
    return wiring::joined({
        {
            {"IPopupFront: GamePopupFront",
             {seam<IPopupFront>([front = parts.popupFront] { return front; })}},
            // The registry does not own the root: the destructor takes it back before the root goes.
            {"IGameRoot: the root", {seam<IGameRoot>([this] { return wiring::unowned<IGameRoot>(*this); })}},
        },
        wiring::tutorialStatusWires(),
        wiring::questStatusWires(),
        {
            // What a queued refresh restarts; taken back before the root goes.
            {"the root a refresh restarts",
             {{[this] { liveRoot() = this; },
               [this] {
                   // Gives up the slot only while this root still holds it. If a second root was
                   // installed before this one is torn down, the slot already names the second,
                   // and clearing it would leave refreshes with no game to restart.
                   if (liveRoot() == this) {
                       liveRoot() = nullptr;
                   }
               }}}},
        },
        wiring::socialNetworkWires(),
        wiring::messageCenterWires(),
        wiring::socialSdkWires(),
        wiring::messageCenterTabWires(),
        wiring::friendLadderWires(),
        {
            {"ITracker: PlayerStatsTracker",
             {seam<ITracker>([] { return std::make_shared<vm::PlayerStatsTracker>(); })}},
            {"IConnectionTexts: BadConnectionTextEnum", {seam<IConnectionTexts>([] {
                 return vess::datatypes::BadConnectionTextEnum::connectionTexts();
             })}},
        },
        wiring::craftWires(),
        {
            {"IKingdomScenes: StructureSeams",
             {seam<IKingdomScenes>([] { return structures::StructureSeams::kingdomScenes(); })}},
        },
        wiring::craftPageWires(),
        {
            // The managers and the transitions sit below the world engine, so its parts are handed in.
            {"the world engine handed to the islands, the buildings and the transitions: WorldEngineAdapter",
             {handIn(&vess::screens::map::WorldMap::setEntitySource,
                     [engine] { return engine->entitySource(); }),
              handIn(onInstance<&islands::UserIslandManager::setWorldMaps>, [engine] { return engine; }),
              handIn(onInstance<&islands::FriendIslandManager::setWorldMaps>, [engine] { return engine; }),
              handIn(
                  [](vm::structures::IStructureEntityFactory* factory) {
                      // Naming the interface as the parameter type makes the engine pointer
                      // convert to its entity-factory side when it is handed in.
                      structures::PlayerStructureManager::instance().setEntityFactory(factory);
                  },
                  [engine] { return engine; }),
              handIn(onInstance<&TransitionManager::setCloudRendererFactory>, [engine] { return engine; })}},
            {"the world HUD handed to the islands, the buildings and the transitions",
             {handIn(onInstance<&islands::UserIslandManager::setWorldHud>, [hud] { return hud; }),
              handIn(onInstance<&islands::FriendIslandManager::setWorldHud>, [hud] { return hud; }),
              handIn(onInstance<&structures::PlayerStructureManager::setWorldHud>, [hud] { return hud; }),
              handIn(onInstance<&TransitionManager::setWorldHud>, [hud] { return hud; })}},
            // The islands switch views under the UI's clouds, which sit above the managers.
            {"the cloud transitions handed to the islands and the friend visits",
             {handIn(onInstance<&islands::UserIslandManager::setTransitions>, [clouds] { return clouds; }),
              handIn(onInstance<&islands::FriendIslandManager::setTransitions>,
                     [clouds] { return clouds; })}},
            // The scene tiles sit below the scene flow: the HUD that makes them hands it on. The
            // door picks the tutorial's or the normal manager at each call.
            {"the scene flow handed to the world HUD's scene tiles",
             {handIn(&vess::ui::huds::WorldHUD::setSceneFlow,
                     [] { return &vess::HOG::managers::SceneFlowDoor::door(); })}},
            // The building controllers and the scene flow are made far from the root.
            {"the world HUD handed to the building controllers and the scene flow",
             {handIn(&vess::fsm::gameplaycontrollers::BaseGameplayController::setWorldHud,
                     [hud] { return hud; }),
              handIn(onInstance<&vess::HOG::managers::HogManager::setWorldHud>, [hud] { return hud; })}},
            // The building and island controllers sit below the GPU UI's overlays: they make them here.
            {"the GPU UI's overlays made for the building and island controllers",
             {handIn(
                 [](std::shared_ptr<vess::fsm::gameplaycontrollers::GameplayOverlays::Maker> maker) {
                     (void)vess::fsm::gameplaycontrollers::GameplayOverlays::set(std::move(maker));
                 },
                 [] {
                     return std::make_shared<vess::ui::stage3Doverlays::worldobjects::Stage3DOverlayMaker>();
                 })}},
            // The settings manager sits below the UI, so the UI's pages are handed to it here.
            {"UserSettingsManager: SettingsPages",
             {handIn(onInstance<&vm::UserSettingsManager::setSettingsPages>,
                     [] { return std::make_shared<vess::ui::settings::SettingsPages>(); })}},
            // The managers and the player's state sit below the UI, so they open its popups through
            // their queue; the UI's queue lives for the process.
            {"PopupQueue: GamePopupQueue",
             {handIn(&vm::PopupQueue::install,
                     [] { return &vess::ui::popups::GamePopupQueue::instance(); })}},
        },
        wiring::questHandInWires(),
        wiring::hubPageWires(),
        wiring::questFlowWires(parts),
        wiring::tutorialWires(parts),
        wiring::questVideoWires(),
        {
            // The desktop has no system text input: the native dialogs, below the UI, fall back on
            // the game's own.
            {"NativeDialogsManager: GameTextInputDialog",
             {handIn(onInstance<&vm::NativeDialogsManager::setTextInputDialog>,
                     [] { return std::make_shared<vess::ui::popups::GameTextInputDialog>(); })}},
            // The building controllers are made far from the root.
            {"the upgrade shows handed to the building controllers: UpgradeEffects",
             {handIn(&vess::fsm::gameplaycontrollers::StructureGameplayController::setUpgradeEffects,
                     [this] { return upgradeEffects_.get(); })}},
        },
        wiring::questConversationWires(),
        wiring::hubWires(),
        wiring::t4Wires(),
        {
            // The pause manager sits below the UI, so the UI's alert is handed to it here.
            {"GamePausedPopupManager: GamePausedAlert",
             {handIn(onInstance<&vm::GamePausedPopupManager::setAlertFactory>,
                     &vess::ui::popups::makeGamePausedAlert)}},
        },
        wiring::tradingPostWires(),
        wiring::kingdomRevisitsWires(),
    });
}

// Run by the constructor. The table is one static shared by all roots, which is why a step takes
// the game as its argument instead of capturing it. No row here may use weak_from_this: while the
// constructor runs no shared_ptr owns the root yet, so the weak pointer would be empty. Work that
// needs it belongs in a later table.
const std::vector<VessSharedGame::Step>& VessSharedGame::constructionSteps() {
    static const std::vector<Step> steps = {
        {"role classes: VessDataManager, VessClientErrorReportManager",
         [](VessSharedGame& g) {
             // Stored as a function, not as an instance, so that setting it here does not yet
             // touch the data manager; instance() runs when the function is called.
             g.dataManagerClass = []() -> r51core::backend::DataManager* {
                 return &backend::VessDataManager::instance();
             };
         }},
        {"role classes: VessTrackerEventPriorityManager",
         [](VessSharedGame&) { backend::managers::VessTrackerEventPriorityManager::install(); }},
        {"HogSceneScreenAdapter::install",
         [](VessSharedGame&) { vess::screens::HogSceneScreenAdapter::install(); }},
        {"LayerEnum::initialize", [](VessSharedGame& g) { vess::ui::LayerEnum::initialize(&g); }},
        {"BaseAssetLoader::registerClasses",
         [](VessSharedGame&) { assets::loader::BaseAssetLoader::registerClasses(); }},
        {"AssetsContentManager::activate",
         [](VessSharedGame&) { r51core::assets::AssetsContentManager::instance().activate(true); }},
        {"appName", [](VessSharedGame& g) { g.appName = "BrindleOrvane"; }},
    };
    return steps;
}

// Run by addToStage. computeStageSize reads the device configuration, so the stage is set up there
// first; the static splash comes after it because it takes its rectangle from the scroll rect that
// computeStageSize sets.
const std::vector<VessSharedGame::Step>& VessSharedGame::addedToStageSteps() {
    static const std::vector<Step> steps = {
        {"StageReference: stage, align TL, scale mode noScale",
         [](VessSharedGame& g) {
             r51core::device::StageReference::setStage(&g.stage_);
             g.stage_.setAlign("TL");
             g.stage_.setScaleMode("noScale");
         }},
        {"DeviceConfigManager::initStage",
         [](VessSharedGame& g) { rm::DeviceConfigManager::instance().initStage(&g.stage_); }},
        {"stage size and UI scale", [](VessSharedGame& g) { g.computeStageSize(); }},
        {"StaticSplashOverlay", [](VessSharedGame& g) { g.showStaticSplash(); }},
        {"initialise 50 ms later",
         [](VessSharedGame& g) {
             // The delayed call holds the root weakly and does nothing once it is gone. This needs
             // a root already owned by a shared_ptr when addToStage is called; otherwise
             // weak_from_this is empty and the initialisation is skipped. The id is set back to 0
             // as the task fires, so a nonzero id tells the destructor that a call is still
             // waiting to be cancelled.
             std::weak_ptr<VessSharedGame> weak = g.weak_from_this();
             g.initialiseTask_ = platform::MainLoop::instance().callAfter(INITIALISE_DELAY_MS, [weak] {
                 if (auto self = weak.lock()) {
                     self->initialiseTask_ = 0;
                     runTable(*self, initialisationSteps());
                 }
             });
         }},
        {"stage resize listener",
         [](VessSharedGame& g) {
             g.onResize_ = g.stage_.addEventListener(
                 platform::Event::RESIZE,
                 [&g](platform::Event& e) {
                     // Only the stage's own resize: a child's event of the same name changes nothing.
                     if (e.target() == &g.stage_) {
                         // The new scale and app size are published before the splash is told, so
                         // its resize can work from the current values. There is no splash to
                         // resize before createLoadingOverlay has made one or after worldLoaded
                         // has let it go.
                         g.computeStageSize();
                         if (g.splashOverlay_) {
                             g.splashOverlay_->resize();
                         }
                     }
                 },
                 false, INT_MAX);
         }},
    };
    return steps;
}

// Run by the delayed task of addedToStageSteps, not by a soft restart, which enters at
// startReinitialize. What is registered here therefore has to last over restarts.
// startReinitialize stays the last row: it runs the whole restart table on the spot, and the file
// types, the debug console and the catalogue's folder values must be in place before that begins
// to load.
const std::vector<VessSharedGame::Step>& VessSharedGame::initialisationSteps() {
    static const std::vector<Step> steps = {
        {"alm_storage_low listener",
         [](VessSharedGame& g) {
             g.onStorageLow_ = rm::GlobalEventManager::instance().addEventListener(
                 r51core::events::ALMEvent::STORAGE_LOW, [](platform::Event&) {
                     backend::VessClientErrorReportManager::showStorageSpacePostPopup();
                 });
         }},
        {"loader file types atf, ba, pex",
         [](VessSharedGame&) {
             (void)r51core::assets::AssetsLoaderManager::registerNewType("atf", "binary");
             (void)r51core::assets::AssetsLoaderManager::registerNewType("ba", "binary");
             (void)r51core::assets::AssetsLoaderManager::registerNewType("pex", "xml");
         }},
        {"initializeVIZConsole", [](VessSharedGame& g) { g.initializeVIZConsole(); }},
        {"AssetsCatalog macro values",
         [](VessSharedGame&) {
             auto& dcm = rm::DeviceConfigManager::instance();
             auto& catalog = r51core::assets::AssetsCatalog::instance();
             catalog.scaleString = dcm.getScaleFolder();
             catalog.uiScaleString = dcm.getUIScaleFolder();
             // The desktop build's content is published under the catalogue's desktop folders
             // (system and device "web", platform "desktop"), not under the phone or tablet ones
             // the device configuration would name for the window's size.
             if (dcm.getCurrentEnvironment() != "desktop") {
                 catalog.deviceType = dcm.getDeviceType();
                 catalog.osType = dcm.getCurrentEnvironment();
                 catalog.platformType = dcm.getPlatformType();
             }
         }},
        {"startReinitialize", [](VessSharedGame& g) { g.startReinitialize(); }},
    };
    return steps;
}

// Run by startReinitialize for the first start as well as for restarts, so the resets also run
// when there is nothing to clear yet. The resets and the stopping of old activity come first; from
// the display-list root on, the rows build what the new start uses. A row that throws ends the
// run, and the rows below it are not reached until the next attempt.
const std::vector<VessSharedGame::Step>& VessSharedGame::restartSteps() {
    static const std::vector<Step> steps = {
        {"DeviceConfigManager::printDebug",
         [](VessSharedGame&) { Game::Trace(rm::DeviceConfigManager::instance().printDebug()); }},
        {"TrackerWrapper::reset",
         [](VessSharedGame&) { r51core::backend::managers::TrackerWrapper::reset(); }},
        {"VIZManager::hideVIZ", [](VessSharedGame&) { viz::VIZManager::instance().hideVIZ(); }},
        {"GameStatus GameReloading",
         [](VessSharedGame&) {
             // The status is written before the event goes out, so a listener that asks GameStatus
             // from its handler already reads RELOADING.
             setStatus(RELOADING);
             rm::GlobalEventManager::instance().dispatchEvent(platform::Event(RELOADING));
         }},
        {"VessDataManager::clearClientSSTS",
         [](VessSharedGame&) { backend::VessDataManager::instance().clearClientSSTS(); }},
        {"I18nManager::reset", [](VessSharedGame&) { rm::I18nManager::instance().reset(); }},
        {"MaterialManager::reset", [](VessSharedGame&) { vm::MaterialManager::instance().reset(); }},
        {"TradingPostManager::reset", [](VessSharedGame&) { vm::TradingPostManager::instance().reset(); }},
        // The scene flow, then its scene records and the scene bus.
        {"HogManager::reset", [](VessSharedGame&) { vess::HOG::managers::HogManager::instance().reset(); }},
        {"HogMasteryManager::reset", [](VessSharedGame&) { vm::hog::HogMasteryManager::instance().reset(); }},
        {"HOGEventManager::reset", [](VessSharedGame&) { vm::hog::HOGEventManager::instance().reset(); }},
        {"HogStaticDataManager::reset",
         [](VessSharedGame&) { vm::hog::HogStaticDataManager::instance().reset(); }},
        // Before the player state: the completed-quests store is named by the old account's id.
        {"QuestManager::reset",
         [](VessSharedGame&) { vess::quests::managers::QuestManager::instance().reset(); }},
        {"AchievementManager::reset",
         [](VessSharedGame&) { vess::achievements::AchievementManager::instance().reset(); }},
        {"T4KingdomManager::reset", [](VessSharedGame&) { vm::T4KingdomManager::instance().reset(); }},
        {"StaticDataABTestManager::reset",
         [](VessSharedGame&) { vm::StaticDataABTestManager::instance().reset(); }},
        {"ABTestManager::reset", [](VessSharedGame&) { rm::ABTestManager::instance().reset(); }},
        {"AnimationManager::reset", [](VessSharedGame&) { vm::AnimationManager::instance().reset(); }},
        {"ViewManager::reset", [](VessSharedGame&) { r51core::ui::ViewManager::instance().reset(); }},
        {"TransitionManager::reset",
         [](VessSharedGame&) { vess::ui::transitions::TransitionManager::instance().reset(); }},
        {"PopupManager::killAll",
         [](VessSharedGame&) { r51core::popups::PopupManager::instance().killAll(); }},
        {"VessXmlStaticDataManager::reset",
         [](VessSharedGame&) { vm::VessXmlStaticDataManager::instance().reset(); }},
        {"CraftViewManager::reset",
         [](VessSharedGame&) { vess::crafts::ui::CraftViewManager::instance().reset(); }},
        {"UserIslandManager::reset",
         [](VessSharedGame&) { vm::islands::UserIslandManager::instance().reset(); }},
        // A visit does not outlive a restart: its mode would refuse every switch to an island.
        {"FriendIslandManager::reset",
         [](VessSharedGame&) { vm::islands::FriendIslandManager::instance().reset(); }},
        {"UserInitialDataManager::reset",
         [](VessSharedGame&) { vm::UserInitialDataManager::instance().reset(); }},
        {"UserP0DataManager::reset", [](VessSharedGame&) { vm::UserP0DataManager::instance().reset(); }},
        {"UserInventoryManager::reset",
         [](VessSharedGame&) { vm::UserInventoryManager::instance().reset(); }},
        {"FrameManager::reset", [](VessSharedGame&) { rm::FrameManager::instance().reset(); }},
        {"GameNotificationManager::reset",
         [](VessSharedGame&) { vm::notifications::GameNotificationManager::instance().reset(); }},
        {"ItemTransactionManager::reset",
         [](VessSharedGame&) { vm::ItemTransactionManager::instance().reset(); }},
        {"NewspaperManager::reset", [](VessSharedGame&) { vm::NewspaperManager::instance().reset(); }},
        {"UserSocialNetworksManager::reset",
         [](VessSharedGame&) { vm::UserSocialNetworksManager::instance().reset(); }},
        {"UserState::reset", [](VessSharedGame&) { vess::UserState::instance().reset(); }},
        {"EffectsManager::reset",
         [](VessSharedGame&) { vess::entities::entityTypes::effects::EffectsManager::instance().reset(); }},
        {"IdlePopupManager::reset", [](VessSharedGame&) { vm::IdlePopupManager::reset(); }},
        {"PopupManagerBV::dispose", [](VessSharedGame&) { vess::ui::popups::PopupManagerBV::dispose(); }},
        {"ProcessManager::reset", [](VessSharedGame&) { rm::ProcessManager::instance().reset(); }},
        {"TutorialManager::reset",
         [](VessSharedGame&) { vess::tutorial::TutorialManager::instance().reset(); }},
        {"MasterTextureManager::reset",
         [](VessSharedGame&) { assets::textures::MasterTextureManager::instance().reset(); }},
        {"PromotionalEventDataManager::reset",
         [](VessSharedGame&) { vm::PromotionalEventDataManager::instance().reset(); }},
        {"UserUnlocksManager::reset", [](VessSharedGame&) { vm::UserUnlocksManager::instance().reset(); }},
        {"PlayerStructureManager::reset",
         [](VessSharedGame&) { vm::structures::PlayerStructureManager::instance().reset(); }},
        {"StructureStaticDataManager::reset",
         [](VessSharedGame&) { vm::structures::StructureStaticDataManager::instance().reset(); }},
        {"StructuresFSMDescription::reset",
         [](VessSharedGame&) { vess::fsm::StructuresFSMDescription::instance().reset(); }},
        {"RuleManager::reset", [](VessSharedGame&) { vm::RuleManager::instance().reset(); }},
        {"CraftManager::reset",
         [](VessSharedGame&) { vess::crafts::managers::CraftManager::instance().reset(); }},
        {"CraftSlotManager::reset",
         [](VessSharedGame&) { vess::crafts::managers::CraftSlotManager::instance().reset(); }},
        {"resetProgress", [](VessSharedGame& g) { g.resetProgress(); }},
        {"WorldHUD::reset",
         [](VessSharedGame&) {
             // The check keeps this row from doing anything when no HUD has been made, as may be
             // the case on a first start.
             if (vess::ui::huds::WorldHUD::isInstantiated()) {
                 vess::ui::huds::WorldHUD::resetInstance();
             }
         }},
        {"ToolkitJuggler::reset", [](VessSharedGame&) { vess::ui::ToolkitJuggler::reset(); }},
        {"UILayoutManager::reset", [](VessSharedGame&) { vess::ui::UILayoutManager::instance().reset(); }},
        {"display-list root",
         [](VessSharedGame& g) {
             // Taking the old root off removes the last start's whole display tree in one go.
             // appRoot_ itself stays, together with the scale and clipping that computeStageSize
             // gave it, so the stage does not have to be measured again. addToStage has made
             // appRoot_ before this table can run from the delayed task.
             if (g.displayRoot_) {
                 g.appRoot_->removeChild(g.displayRoot_);
             }
             g.displayRoot_ = std::make_shared<platform::Sprite>();
             g.appRoot_->addChild(g.displayRoot_);
         }},
        {"initializeGpuLayer", [](VessSharedGame& g) { g.initializeGpuLayer(); }},
        {"VessUIManager::initializeUI",
         [](VessSharedGame& g) {
             // Needs both new roots: displayRoot_ from the row two above and gpuRoot_ from
             // initializeGpuLayer. Moved ahead of them, it would build the UI on the last start's
             // detached roots, or on null ones at the first start.
             vess::ui::VessUIManager::instance().initializeUI(g.displayRoot_, g.gpuRoot_);
         }},
        // Before the configuration is fetched: its request names the synced network.
        {"UserSocialNetworksManager::initialize",
         [](VessSharedGame&) { vm::UserSocialNetworksManager::instance().initialize(); }},
        {"loading overlay", [](VessSharedGame& g) { g.createLoadingOverlay(); }},
        {"preloader glue", [](VessSharedGame& g) { g.beginPreloaderGlue(); }},
        // A game command: scripts restart the game in place as the overlay's console does.
        {"console command restart",
         [](VessSharedGame&) {
             viz::VIZManager::instance().registerGameCommand(
                 "restart", "- Restarts the game in place (a soft restart).", 0,
                 [](const std::vector<std::string>&) {
                     // Goes through requestGameRefresh, not straight to startReinitialize, so
                     // typing the command twice before the restart begins still leads to a single
                     // one.
                     requestGameRefresh();
                     return std::string("restart: the game starts again");
                 },
                 [](const std::string& line) {
                     r51core::debug::Logger::print(r51core::debug::LogReporter::ofClass<VessSharedGame>(),
                                                   line);
                 });
         }},
    };
    return steps;
}

// Run by onPreInitialize at each start, after the launch configuration has answered. That is what
// lets the first row build its address from the flash vars.
const std::vector<VessSharedGame::Step>& VessSharedGame::rootAdditionSteps() {
    static const std::vector<Step> steps = {
        {"VIZManager errorLoggerURL",
         [](VessSharedGame&) {
             const auto& vars = getFlashVars();
             // The full network name from the flash vars is turned into its short form for use as
             // a path part. The pieces are joined below with no slash between baseUrl and the
             // short name, so baseUrl has to end in one: with a short name of xx and a query
             // string of a=1, the result ends in /xx/errorlog/logError?a=1.
             const std::string shortName =
                 r51core::backend::SocialNetworkEnum::fromFullname(vars.get("socialNetwork").asString())
                     .shortname();
             viz::VIZManager::instance().setErrorLoggerURL(vars.get("baseUrl").asString() + shortName +
                                                           "/errorlog/logError?" +
                                                           vars.get("queryString").asString());
         }},
        {"AssetsLoaderManager: delete content once handed out",
         [](VessSharedGame&) {
             r51core::assets::AssetsLoaderManager::instance().setAutoDeleteContent(true);
         }},
        {"WorldLoadingScreen::instance",
         [](VessSharedGame&) { (void)vess::ui::overlays::WorldLoadingScreen::instance(); }},
    };
    return steps;
}

// Run by initMainManagers once the static data, the player's P0 data and the texts are in, so rows
// may read all three. The profiler's enter and exit rows use the same name and bracket the shared
// managers; the rows after the exit are left out of that measurement. Before moving a row, check
// which earlier manager it reads.
const std::vector<VessSharedGame::Step>& VessSharedGame::mainManagerSteps() {
    static const std::vector<Step> steps = {
        {"Profiler::enter initMainManagers",
         [](VessSharedGame&) { r51core::debug::Profiler::enter("initMainManagers"); }},
        {"Game::initMainManagers", [](VessSharedGame& g) { g.Game::initMainManagers(); }},
        {"VessPopupPriorityManager", [](VessSharedGame&) { vm::VessPopupPriorityManager priorities; }},
        // Only the first activation of a process takes effect: a soft restart keeps the tooltips.
        {"TooltipManager::activate", [](VessSharedGame&) { vess::ui::VessTooltipFunction::activate(); }},
        // After the load profile's progress fields: its triggers are armed by what was played.
        {"TutorialManager::initialize",
         [](VessSharedGame&) { vess::tutorial::TutorialManager::instance().initialize(); }},
        {"PromotionalEventDataManager::initialize",
         [](VessSharedGame&) { vm::PromotionalEventDataManager::instance().initialize(); }},
        {"RuleManager::initialize", [](VessSharedGame&) { vm::RuleManager::instance().initialize(); }},
        // The recipes wait for the rules; the crafting slots follow them.
        {"CraftViewManager::initialize",
         [](VessSharedGame&) { vess::crafts::ui::CraftViewManager::instance().initialize(); }},
        {"CraftManager::initialize",
         [](VessSharedGame&) { vess::crafts::managers::CraftManager::instance().initialize(); }},
        {"UserInitialDataManager::initialize",
         [](VessSharedGame&) { vm::UserInitialDataManager::instance().initialize(); }},
        // The scene records arrive with P1: registered right after the manager that asks for it.
        {"HogMasteryManager::initialize",
         [](VessSharedGame&) { vm::hog::HogMasteryManager::instance().initialize(); }},
        // The hub record of P1 is applied as a sync: asked for right after the start-up data.
        {"DavaveInfoSyncManager::initialize",
         [](VessSharedGame&) { vm::DavaveInfoSyncManager::instance().initialize(); }},
        {"StructureStaticDataManager::initialize",
         [](VessSharedGame&) { vm::structures::StructureStaticDataManager::instance().initialize(); }},
        {"PlayerStructureManager::initialize",
         [](VessSharedGame&) { vm::structures::PlayerStructureManager::instance().initialize(); }},
        {"MaterialManager::initialize",
         [](VessSharedGame&) { vm::MaterialManager::instance().initialize(); }},
        {"ItemTransactionManager::initialize",
         [](VessSharedGame&) { vm::ItemTransactionManager::instance().initialize(); }},
        {"TradingPostManager::initialize",
         [](VessSharedGame&) { vm::TradingPostManager::instance().initialize(); }},
        {"UserUnlocksManager::initialize",
         [](VessSharedGame&) { vm::UserUnlocksManager::instance().initialize(); }},
        {"UserInventoryManager::initialize",
         [](VessSharedGame&) { vm::UserInventoryManager::instance().initialize(); }},
        // After the recipes and the start-up data's manager: the slots come with P1.
        {"CraftSlotManager::initialize",
         [](VessSharedGame&) { vess::crafts::managers::CraftSlotManager::instance().initialize(); }},
        {"StructuresFSMDescription::initialize",
         [](VessSharedGame&) { vess::fsm::StructuresFSMDescription::instance().initialize(); }},
        {"EffectsManager::init",
         [](VessSharedGame&) { vess::entities::entityTypes::effects::EffectsManager::instance().init(); }},
        // Only with the player's consent: the device start's consents decide before this runs.
        {"GameNotificationManager::initialize providers when enabled",
         [](VessSharedGame&) {
             auto& notifications = vm::notifications::GameNotificationManager::instance();
             // Asked again at each start, so a change of consent between two starts takes effect
             // with the next one. When it is off, neither the push nor the local provider is set
             // up.
             if (notifications.enabled()) {
                 notifications.initializePushNotificationProvider();
                 notifications.initializeLocalNotificationProvider();
             }
         }},
        {"UserState::initialize", [](VessSharedGame&) { vess::UserState::instance().initialize(); }},
        {"ConsoleCommandManager::initialize",
         [](VessSharedGame&) { vm::ConsoleCommandManager::instance().initialize(); }},
        {"AnimationManager::initialize",
         [](VessSharedGame&) { vm::AnimationManager::instance().initialize(); }},
        {"FrameManager::init", [](VessSharedGame& g) { rm::FrameManager::instance().init(&g.stage_); }},
        {"Profiler::exit initMainManagers",
         [](VessSharedGame&) {
             r51core::debug::Profiler::exit("initMainManagers");
             r51core::debug::Profiler::report();
         }},
        // The mobile entry's own rows, after the root's.
        {"NewspaperManager::initialize",
         [](VessSharedGame&) { vm::NewspaperManager::instance().initialize(); }},
        // Touches on the GPU stage restart its timer; the stage lives as long as the process.
        {"IdlePopupManager::intialize",
         [](VessSharedGame& g) {
             // Both are lent as plain pointers and stay owned by the root. The GPU stage exists by
             // now because the restart table ran initializeGpuLayer earlier in this start, and a
             // soft restart replaces neither object.
             vm::IdlePopupManager::instance().intialize(g.gpuStage_.get(), g.worldHud_.get());
         }},
        // The native services beside the game, at every start: the crash reporter with this
        // start's id, then the measurement bridge, the SDK, the analytics library and the ads.
        {"CrittercismManager::initialize",
         [](VessSharedGame&) { vm::nativeExtensions::CrittercismManager::instance().initialize(); }},
        {"VessNativeExtensionManager::initialize",
         [](VessSharedGame&) { vm::nativeExtensions::VessNativeExtensionManager::instance().initialize(); }},
        // The device's managers, once the texts and the rules are in.
        {"RateThisAppManager::initialize",
         [](VessSharedGame&) { vm::RateThisAppManager::instance().initialize(); }},
        {"VazViralManager::initialize",
         [](VessSharedGame&) { vm::VazViralManager::instance().initialize(); }},
        // Before the networks connect: a login may be followed by a post at once.
        {"ViralInterfaceController::initialize",
         [](VessSharedGame&) {
             backend::virals::ViralInterfaceController::instance().initialize(
                 getFlashVars().get("socialNetwork").asString());
         }},
        // The saved networks log in once the main managers are up (the message centre follows).
        {"UserSocialNetworksManager::connect",
         [](VessSharedGame&) {
             // The Facebook details are taken from this start's flash vars before connect, so they
             // are in place when the saved networks log in.
             auto& networks = vm::UserSocialNetworksManager::instance();
             networks.initializeFacebookDetails(getFlashVars());
             networks.connect();
         }},
        // Last: its first fetch waits for a zero-delay timer, after this step.
        {"MessageCenterManager::initialize",
         [](VessSharedGame&) { vess::messagecenter::MessageCenterManager::instance().initialize(); }},
    };
    return steps;
}

// Run by startup as the closing table of a start. The island and scene managers come first, then
// the console commands, then the status, the base class, the first view and the current city, and
// last the managers that record progress. The status is already LOADED when Game::startup runs,
// although the quests, the achievements and the T4 manager are initialised only after it.
const std::vector<VessSharedGame::Step>& VessSharedGame::startupSteps() {
    static const std::vector<Step> steps = {
        {"Gantry::startup unless started",
         [](VessSharedGame&) {
             // The engine may still be running from an earlier start of the same process. Without
             // the check, a soft restart would start it a second time.
             if (!gantry::Gantry::started()) {
                 gantry::Gantry::startup();
             }
         }},
        {"Profiler::enter App.startup",
         [](VessSharedGame&) { r51core::debug::Profiler::enter("App.startup"); }},
        // The install is reported once per start by a network made for nothing else: the player's
        // own Facebook network may never be created.
        {"FacebookMobile::logMobileInstall",
         [](VessSharedGame&) {
             r51core::social::FacebookMobile().logMobileInstall(getFlashVars().get("fbAppId").asString());
         }},
        {"UserIslandManager::initialize",
         [](VessSharedGame&) { vm::islands::UserIslandManager::instance().initialize(); }},
        {"HogStaticDataManager::initialize",
         [](VessSharedGame&) { vm::hog::HogStaticDataManager::instance().initialize(); }},
        {"HogManager::initialize",
         [](VessSharedGame&) { vess::HOG::managers::HogManager::instance().initialize(); }},
        // After the rules and the scene data: the social meter reads both when it is made.
        {"DavaveIslandManager::initialize",
         [](VessSharedGame&) { vm::DavaveIslandManager::instance().initialize(); }},
        // The social building's score from the helpers the hub record named, until the friends
        // data reports the friend count: after the hub manager has the start-up data's helpers.
        {"T3SceneManager::initialize", [](VessSharedGame&) { vm::T3SceneManager::instance().initialize(); }},
        {"KingdomRevisitsManager::initialize",
         [](VessSharedGame&) { vess::kingdomrevisits::KingdomRevisitsManager::instance().initialize(); }},
        // On both consoles: the keyboard one of --console and, in debug mode, the overlay's.
        {"SceneInfoCommand::registerCommand",
         [](VessSharedGame&) { vm::hog::SceneInfoCommand::registerCommand(); }},
        {"IslandCommands::registerCommands",
         [](VessSharedGame&) { vm::islands::IslandCommands::registerCommands(); }},
        {"VisitCommands::registerCommands",
         [](VessSharedGame&) { vm::islands::VisitCommands::registerCommands(); }},
        {"NewspaperCommand::registerCommand",
         [](VessSharedGame&) { vm::NewspaperCommand::registerCommand(); }},
        {"VxkCommand::registerCommand", [](VessSharedGame&) { vm::VxkCommand::registerCommand(); }},
        {"NativeStartupCommand::registerCommand",
         [](VessSharedGame&) { vm::nativeExtensions::NativeStartupCommand::registerCommand(); }},
        {"FriendsInfoCommand::registerCommand",
         [](VessSharedGame&) { vm::FriendsInfoCommand::registerCommand(); }},
        {"UserSocialNetworksManager::registerCommands",
         [](VessSharedGame&) {
             vm::UserSocialNetworksManager::registerCommands();
             vess::syncedgame::AccountPopups::registerCommands();
         }},
        {"SceneCommands::registerCommands",
         [](VessSharedGame&) { vess::HOG::managers::SceneCommands::registerCommands(); }},
        {"QuestCommands::registerCommands",
         [](VessSharedGame&) { vess::quests::managers::QuestCommands::registerCommands(); }},
        {"AchievementCommand::registerCommand",
         [](VessSharedGame&) { vess::achievements::AchievementCommand::registerCommand(); }},
        {"KingdomArcsCommand::registerCommand",
         [](VessSharedGame&) { vess::kingdomrevisits::KingdomArcsCommand::registerCommand(); }},
        {"KingdomHudCommand::registerCommand",
         [](VessSharedGame&) { vess::ui::stage3DEffects::KingdomHudCommand::registerCommand(); }},
        {"SceneSelectorCommand::registerCommand",
         [](VessSharedGame&) { vess::ui::popups::sceneSelector::SceneSelectorCommand::registerCommand(); }},
        {"KingdomUnlockCommand::registerCommand",
         [](VessSharedGame&) { vess::ui::popups::KingdomUnlockCommand::registerCommand(); }},
        {"QuestBookCommand::registerCommand",
         [](VessSharedGame&) { vess::quests::ui::popups::QuestBookCommand::registerCommand(); }},
        {"CraftCommand::registerCommand",
         [](VessSharedGame&) { vess::crafts::managers::CraftCommand::registerCommand(); }},
        {"MessageCommand::registerCommand",
         [](VessSharedGame&) { vess::messagecenter::MessageCommand::registerCommand(); }},
        {"MessageCentreCommand::registerCommand",
         [](VessSharedGame&) { vess::messagecenter::MessageCentreCommand::registerCommand(); }},
        {"HelpingCommands::registerCommands",
         [](VessSharedGame&) { vess::friendladder::HelpingCommands::registerCommands(); }},
        {"CraftSlotsCommands::registerSubcommands",
         [](VessSharedGame&) { vess::crafts::ui::popups::CraftSlotsCommands::registerSubcommands(); }},
        {"TutorialSavesCommand::registerCommand",
         [](VessSharedGame&) { vess::tutorial::utils::TutorialSavesCommand::registerCommand(); }},
        // The tutorial's status names what holds the player's taps back, which the root owns.
        {"TutorialCommand::registerCommand",
         [](VessSharedGame& g) {
             // The lambda is evaluated when the command asks for it, so the status shows the input
             // as it is at that moment and not as it was at registration.
             vess::tutorial::utils::TutorialCommand::registerCommand([&g] {
                 vess::tutorial::utils::TutorialCommand::Input input;
                 // With no GPU stage the input counts as touchable, since there is no stage to
                 // hold a tap back. Otherwise both flags must be on: touchable with touchEnabled
                 // off gives false.
                 input.gpuStageTouchable =
                     !g.gpuStage() || (g.gpuStage()->touchable() && g.gpuStage()->touchEnabled());
                 input.gestureMode = platform::Multitouch::inputMode() == platform::Multitouch::GESTURE;
                 // The UI shell's blocker is counted, one for each holder. Any count above 0 means
                 // that taps are held back, and with two holders the first to let go does not free
                 // them.
                 input.blockerUp = vess::ui::VessUIManager::instance().enabledCount() > 0;
                 return input;
             });
             vess::tutorial::utils::TutorialCommand::setOverlayProbe(
                 [](bool inside) -> std::optional<vess::tutorial::utils::TutorialCommand::Point> {
                     using vess::tutorial::ui::highlightUI::CutHighlightBaseUI;
                     // inside picks the centre of the highlight's cut, otherwise a point outside
                     // it. No value comes back in two cases, when no highlight is up and when the
                     // overlay has no such point to give, and the caller cannot tell these apart.
                     const auto overlay = CutHighlightBaseUI::current();
                     const auto at = !overlay ? std::nullopt
                                     : inside ? overlay->cutCentreOnStage()
                                              : overlay->outsidePointOnStage();
                     if (!at) {
                         return std::nullopt;
                     }
                     return vess::tutorial::utils::TutorialCommand::Point{at->x, at->y};
                 });
         }},
        {"TradeCommand::registerCommand",
         [](VessSharedGame&) { vess::tradingPost::TradeCommand::registerCommand(); }},
        {"stage scale mode noScale, quality high",
         [](VessSharedGame& g) {
             // addedToStageSteps already set this scale mode; repeating it here makes it hold at
             // each start, even if something changed it in between.
             g.stage_.setScaleMode("noScale");
             g.stage_.setQuality("high");
         }},
        {"ABTestManager::initialize", [](VessSharedGame&) { rm::ABTestManager::instance().initialize(); }},
        {"GameStatus GameLoaded", [](VessSharedGame&) { setStatus(LOADED); }},
        {"Game::startup", [](VessSharedGame& g) { g.Game::startup(); }},
        {"view initial_view",
         [](VessSharedGame& g) {
             // The view does not own the root: the views outlive no game (see the destructor).
             std::shared_ptr<r51core::ui::Screen> screen(std::shared_ptr<void>(),
                                                         static_cast<r51core::ui::Screen*>(&g));
             // screen is made with shared_ptr's aliasing constructor over an empty owner: it
             // points at the root but has no share in its lifetime, so dropping the view cannot
             // delete the root. An ordinary shared_ptr made from the bare pointer would delete it
             // a second time.
             g.initialView_ = std::make_shared<r51core::ui::View>(
                 std::vector<std::shared_ptr<r51core::ui::Screen>>{screen});
             auto& views = r51core::ui::ViewManager::instance();
             // The view is registered under its name before it becomes current. The destructor
             // undoes both, in the same order.
             views.registerView(INITIAL_VIEW, g.initialView_);
             views.setCurrentView(g.initialView_);
         }},
        // A returning player lands on the world as soon as it is ready; a new one is led by the tutorial.
        {"UserIslandManager::setCurrentCityId",
         [](VessSharedGame&) {
             // The city comes from UserState, which mainManagerSteps has initialised earlier in
             // this start, so this call cannot move ahead of that table. The cast brings the
             // stored number to the 32-bit id that the island manager takes.
             vm::islands::UserIslandManager::instance().setCurrentCityId(
                 static_cast<std::int32_t>(vess::UserState::instance().curCityID),
                 vess::tutorial::TutorialManager::instance().isFirstTutorialPlayed());
         }},
        // Once the views are in and the city is set: progress records are accepted from here on.
        {"QuestManager::initialize",
         [](VessSharedGame&) { vess::quests::managers::QuestManager::instance().initialize(); }},
        {"AchievementManager::initialize",
         [](VessSharedGame&) { vess::achievements::AchievementManager::instance().initialize(); }},
        // After the islands and the quests: it works its information out once both are ready.
        {"T4KingdomManager::initialize",
         [](VessSharedGame&) { vm::T4KingdomManager::instance().initialize(); }},
        {"Profiler::exit App.startup",
         [](VessSharedGame&) {
             r51core::debug::Profiler::exit("App.startup");
             r51core::debug::Profiler::report();
         }},
        {"VessClientErrorReportManager::flushPendingErrors",
         [](VessSharedGame&) { backend::VessClientErrorReportManager::flushPendingErrors(); }},
    };
    return steps;
}

// Runs the rows in order on the caller's stack and catches nothing: an exception from a row skips
// the rest of the table and reaches the caller. The restart table is not run through here, because
// startReinitialize needs the name of the failing row and has its own way to recover.
void VessSharedGame::runTable(VessSharedGame& game, const std::vector<Step>& steps) {
    for (const auto& step : steps) {
        step.run(game);
    }
}

// --- construction and stage ------------------------------------------------------------------

VessSharedGame::VessSharedGame(platform::Stage& stage, GpuStageMaker gpuStage)
    : stage_(stage), makeGpuStage_(std::move(gpuStage)),
      popupFront_(std::make_shared<vess::ui::popups::GamePopupFront>()),
      worldHud_(std::make_unique<vess::ui::huds::CurrentWorldHud>()),
      islandTransitions_(std::make_unique<vess::ui::transitions::CloudIslandTransitions>()),
      worldEngine_(std::make_unique<vess::screens::map::WorldEngineAdapter>(
          vess::screens::map::WorldEngineAdapter::gameEntitySource())),
      upgradeEffects_(std::make_unique<vess::ui::stage3DEffects::UpgradeEffects>(
          &vess::entities::entityTypes::structures::EnergyReqReductionAnimation::make)) {
    // The transitions hold a count of the UI shell's blocker. The process reset runs in the order
    // things were first made, so the holder is made before the shell: it lets go of its count
    // before the shell's reset forgets every count.
    (void)vess::ui::transitions::TransitionManager::instance();
    // The wires hand out the HUD, the engine, the transitions and the popup front, all built in
    // the initialiser list above. The list is kept in wires_ so that the destructor can take back
    // exactly what was installed, in the opposite order.
    wires_ = installTable();
    for (const auto& wire : wires_) {
        wire.install();
    }
    runTable(*this, constructionSteps());
}

// The managers outlive the root, so whatever they hold that leads into it has to be withdrawn
// here, while the members still exist. The order is: pending tasks, the view, the splashes, the
// wires, the GPU stage lent to managers, and last the two roots on their stages.
VessSharedGame::~VessSharedGame() {
    if (initialiseTask_ != 0) {
        platform::MainLoop::instance().cancel(initialiseTask_);
    }
    for (const auto task : splashCloseTasks_) {
        platform::MainLoop::instance().cancel(task);
    }
    if (initialView_) {
        // The view's screen is a bare pointer to this root, so the manager must neither list the
        // view nor show it afterwards. The current view is cleared only while it is still this
        // one; a view that was switched to later stays up.
        auto& views = r51core::ui::ViewManager::instance();
        (void)views.deregisterView(INITIAL_VIEW, initialView_);
        if (views.isCurrentView(initialView_)) {
            views.setCurrentView(nullptr);
        }
    }
    // The splash layer is the process's; the splash of this game goes with the game.
    if (splashOverlay_) {
        // The component is taken off its layer before it is released, since the layer would
        // otherwise go on holding it. The overlay may have been disposed of earlier on its own,
        // hence the check before disposing. After worldLoaded this whole block is skipped, because
        // the pointer has been moved out.
        if (auto* layer = splashOverlay_->parent()) {
            layer->removeComponent(*splashOverlay_);
        }
        if (!splashOverlay_->overlay()->isDisposed()) {
            splashOverlay_->overlay()->dispose();
        }
        splashOverlay_.reset();
    }
    if (staticSplash_ && staticSplash_->parent() != nullptr) {
        staticSplash_->parent()->removeChild(staticSplash_.get());
    }
    // Done in the destructor's body and not left to the members' own destruction: the uninstall
    // functions use this root and its parts. Going backward withdraws a wire while those installed
    // before it are still in place.
    for (auto wire = wires_.rbegin(); wire != wires_.rend(); ++wire) {
        wire->uninstall();
    }
    // These two calls undo what initializeGpuLayer handed out. The cache manager got the renderer
    // and the stage as plain pointers, so they have to be cleared before gpuStage_ is released
    // with the other members.
    vess::managers::GamePausedPopupManager::instance().setGpuStage({});
    vess::ui::managers::Stage3DCacheManager::instance().setGpuStage(nullptr, nullptr);
    if (appRoot_ && appRoot_->parent() != nullptr) {
        stage_.removeChild(appRoot_);
    }
    if (gpuStage_ && gpuRoot_) {
        gpuStage_->removeChild(gpuRoot_);
    }
}

// To be called once on a root that a shared_ptr already owns: the delayed initialisation finds the
// root through weak_from_this, and a second call would put another app root on the stage. appRoot_
// is made before the table runs because computeStageSize scales and clips it.
void VessSharedGame::addToStage() {
    appRoot_ = std::make_shared<platform::Sprite>();
    stage_.addChild(appRoot_);
    runTable(*this, addedToStageSteps());
}

// Works out the UI scale from the full screen height, then the app size as the screen size divided
// by that scale. A screen of 480 by 320 with a ratio of 1 gives a scale of 0.5 and an app of 960
// by 640. Run when the root goes on the stage and again at each resize of the stage.
void VessSharedGame::computeStageSize() {
    auto& dcm = rm::DeviceConfigManager::instance();
    const double h = stage_.fullScreenHeight();
    const double w = stage_.fullScreenWidth();
    double s = 1;
    // Up to 640 high, s shrinks with the height, so at a ratio of 1 the app stays 640 units high.
    // Above that, a retina screen is measured against 1536: a height of 768 gives 0.5, and one of
    // 2048 gives about 1.33. On other screens s stays 1 and the app simply grows with the screen.
    if (h <= 640) {
        s = h / 640;
    } else if (dcm.getIsRunningInRetina()) {
        s = h / 1536;
    }
    // Dividing by the ratio makes the app larger in its own units: with s at 1 and a ratio of 2
    // the scale is 0.5, and the app measures twice the screen in both directions. A ratio of 0 or
    // below is left out of the sum, so it can neither divide by zero nor turn the scale negative.
    const double ratio = dcm.getUIScaleRatio();
    uiScale_ = ratio > 0 ? s / ratio : s;
    if (appRoot_) {
        appRoot_->setScaleX(uiScale_);
        appRoot_->setScaleY(uiScale_);
    }
    r51core::device::StageReference::setStageUIscaleX(uiScale_);
    r51core::device::StageReference::setStageUIscaleY(uiScale_);
    // The casts drop the fraction: a width of 1000 at a scale of 0.75 gives 1333. These are UI
    // units; GpuAppSize below keeps the unscaled screen size, so the two differ whenever the scale
    // is not 1.
    const auto appW = static_cast<std::uint32_t>(w / uiScale_);
    const auto appH = static_cast<std::uint32_t>(h / uiScale_);
    Game::setAppWidth(appW);
    Game::setAppHeight(appH);
    vess::common::GpuAppSize::set(static_cast<std::int32_t>(w), static_cast<std::int32_t>(h));
    // The clip is given in the root's own units and is scaled along with it: 960 by 640 at 0.5
    // covers 480 by 320 on screen. showStaticSplash reads this rectangle back, so it has to be set
    // first.
    if (appRoot_) {
        appRoot_->setScrollRect(platform::Rectangle(0, 0, appW, appH));
    }
}

// Uses the app root's clip rectangle when there is one and the plain app size from the origin
// otherwise. In the order of addedToStageSteps the clip is already set, so the second case serves
// a call made without an app root.
void VessSharedGame::showStaticSplash() {
    const auto rect = appRoot_ && appRoot_->scrollRect() ? *appRoot_->scrollRect()
                                                         : platform::Rectangle(0, 0, appWidth(), appHeight());
    staticSplash_ = std::make_shared<ui::overlays::StaticSplashOverlay>(stage_.fullScreenWidth(),
                                                                        stage_.fullScreenHeight(), rect);
    stage_.addChild(staticSplash_);
}

// On the first start this swaps the static splash for the animated loading overlay. On a restart
// the static one is long released, and what may need clearing instead is the overlay of a start
// that did not get as far as worldLoaded.
void VessSharedGame::createLoadingOverlay() {
    if (staticSplash_) {
        if (staticSplash_->parent() != nullptr) {
            staticSplash_->parent()->removeChild(staticSplash_.get());
        }
        staticSplash_.reset();
    }
    // A restart before the previous splash went: that one is taken down without its hide, which
    // would tell the rest of the game that the start is over.
    if (splashOverlay_) {
        // An overlay that is already hidden or disposed of is left as it is; one that is still up
        // is disposed of here. Either way the root then drops its share, so the new overlay below
        // starts from an empty pointer.
        if (auto& old = splashOverlay_->overlay(); old && !old->isHidden() && !old->isDisposed()) {
            old->dispose();
        }
        splashOverlay_.reset();
    }
    auto overlay = r51core::assets::WaitingForAssetsSprite::create<ui::overlays::MobileIntroSplashOverlay>();
    splashOverlay_ = r51core::ui::UIComponent::create<ui::overlays::SplashOverlayComponent>(overlay);
    ui::LayerEnum::splashLayer()->addComponent(splashOverlay_);
}

// Hides the splash but keeps the pointer, unlike worldLoaded, so that the destructor or the next
// createLoadingOverlay still finds the component. Does nothing once the world has loaded.
void VessSharedGame::hideLoadingOverlay() {
    if (splashOverlay_) {
        splashOverlay_->forceHide();
    }
}

// The pointer is moved out before worldReady is called. A second call finds it empty and does
// nothing, and code that worldReady calls back into no longer sees a splash on the root. The local
// keeps the component alive until worldReady returns.
void VessSharedGame::worldLoaded() {
    if (auto splash = std::move(splashOverlay_)) {
        splash->worldReady();
    }
}

// Null until addToStage has made the app root.
platform::DisplayObject* VessSharedGame::mainObject() {
    return appRoot_.get();
}

// Reads the size shared through GpuAppSize, which computeStageSize fills with the full screen
// size, and not the scaled units of appWidth.
std::int32_t VessSharedGame::gpuAppWidth() {
    return vess::common::GpuAppSize::width();
}

std::int32_t VessSharedGame::gpuAppHeight() {
    return vess::common::GpuAppSize::height();
}

// Holds until the next computeStageSize, which overwrites it with the stage's full screen size,
// for instance at a resize.
void VessSharedGame::setGpuAppSize(std::int32_t width, std::int32_t height) {
    vess::common::GpuAppSize::set(width, height);
}

// The reference leads to the process-wide record, so a caller that keeps it sees later changes of
// status. Copy the string to remember the status of a moment.
const std::string& VessSharedGame::GameStatus() {
    return rootState().status;
}

namespace {
// A restart is asked for by every press of a refresh button: one runs, the repeats before it are
// dropped.
bool& refreshPending() {
    // The reset hook matters because the flag is otherwise cleared only by the queued callback. If
    // a process reset dropped that callback and left the flag set, requestGameRefresh would turn
    // down all later requests.
    static bool pending = false;
    [[maybe_unused]] static const bool tracked =
        platform::ProcessReset::track("vess::VessSharedGame::refreshPending", [] { pending = false; });
    return pending;
}
} // namespace

// Returns the slot itself by reference, so that the wire in installTable can write and clear it
// through this one function. It is null while no root is installed, and readers have to check for
// that.
VessSharedGame*& VessSharedGame::liveRoot() {
    // Wiring, not state: the install table sets it and takes it back, so no reset touches it.
    static VessSharedGame* root = nullptr;
    return root;
}

// Static, so a restart can be asked for without holding the root. exchange reads and sets the flag
// in one step: of three presses before the callback runs, the first gets false and queues the
// restart, while the second and third get true and return.
void VessSharedGame::requestGameRefresh() {
    if (std::exchange(refreshPending(), true)) {
        return;
    }
    assets::utils::TimeWindowUtils::registerForTimeWindow([] {
        // Cleared before the restart, not after it: startReinitialize asks for a refresh itself
        // when a step fails, and that retry would be dropped as a repeat while the flag was still
        // set.
        refreshPending() = false;
        // Looked up when the callback runs, not when the refresh was asked for. If the root has
        // gone by then nothing happens, and if another has taken its place, that one is restarted.
        if (auto* game = liveRoot()) {
            game->startReinitialize();
        }
    });
}

// Throws unless a derived class overrides it. initializeVIZConsole catches the exception and goes
// on without a version; a new caller has to be ready for it too.
std::string VessSharedGame::getAppVersion() const {
    throw platform::Error("Error - > Abstract function. Override in child class");
}

// --- the debug overlay ------------------------------------------------------------------------

namespace {
bool vizDebugMode = false;
} // namespace

// Only stores the flag. initializeVIZConsole reads it when the initialisation table runs, so it
// has to be set before then; a later call does not change the console's mode by itself.
void VessSharedGame::setVIZDebugMode(bool debug) {
    vizDebugMode = debug;
}

void VessSharedGame::initializeVIZConsole() {
    using r51core::debug::ConsoleConstants;
    auto& viz = viz::VIZManager::instance();
    viz.setConsoleMode(ConsoleConstants::DEBUG_MODE);
    viz.setConsoleMode(vizDebugMode ? ConsoleConstants::DEBUG_MODE : ConsoleConstants::LIVE_MODE);
    viz.setLogEnabled(true);
    viz.setPerformanceEnabled(true);
    viz.setConsoleEnabled(true);
    viz.setTraceToScreenEnabled(true);
    viz.setErrorHandlingEnabled(true);
    try {
        viz.setAppVersion(getAppVersion());
    } catch (const std::exception&) {
        // The shared game leaves the version to its platform entry; the reports name the runtime's.
    }
    // The overlay is a singleton that can outlast this root, so the two callbacks given to init
    // hold the root weakly and do nothing once it is gone.
    std::weak_ptr<VessSharedGame> weak = weak_from_this();
    viz.init(
        appRoot_ ? static_cast<platform::DisplayObject*>(appRoot_.get()) : &stage_, &stage_,
        static_cast<int>(appWidth()), static_cast<int>(appHeight()),
        [weak] {
            if (auto self = weak.lock()) {
                self->showVIZ();
            }
        },
        [weak] {
            if (auto self = weak.lock()) {
                self->hideVIZ();
            }
        },
        true, rm::DeviceConfigManager::instance().getIsRunningInRetina());
    Game::setConsole(viz::VIZManager::instancePtr());
}

// vizShown_ makes repeated calls harmless, so the overlay is not added to the layer twice. It is
// set only after a layer has been found, which means that a call made without layers can simply be
// tried again later.
void VessSharedGame::showVIZ() {
    if (vizShown_) {
        return;
    }
    const auto& layer = vess::ui::LayerEnum::consoleLayer();
    if (!layer) {
        // Only a process reset leaves no layers; the overlay stays off screen until the next start.
        R51::logger().log(R51LogLevel::LOG_LEVEL_WARNING, REPORTER,
                          "no layer \"console\" to show the debug overlay in", "showVIZ");
        return;
    }
    vizShown_ = true;
    layer->addComponent(viz::VIZManager::instancePtr());
}

// Takes the overlay off its layer without destroying it, so showVIZ can put the same one back. A
// call while it is not shown does nothing, which lets the restart table ask for hiding without
// checking first.
void VessSharedGame::hideVIZ() {
    if (!vizShown_) {
        return;
    }
    vizShown_ = false;
    auto overlay = viz::VIZManager::instancePtr();
    // The layer it went into, or the one it waits for while it has no display yet.
    if (auto* layer = overlay->parent() ? overlay->parent() : overlay->scheduledLayer()) {
        layer->removeComponent(*overlay);
    }
}

// --- the start sequence -----------------------------------------------------------------------

void VessSharedGame::startReinitialize() {
    // Counts starts when they begin, including those that fail partway. startupsReached_ goes up
    // at the end of startup, so a gap between the two stands for starts that failed, were
    // overtaken or are still loading.
    ++startsBegun_;
    // From here on, every step still queued for an earlier start is stale.
    Game::beginStart();
    // Opens the gate in waitForTexts again, so that the main managers are initialised anew for
    // this start. Left true, it would make waitForTexts return at once and the restart would stop
    // after its data had loaded.
    mainManagersRun_ = false;
    const auto& steps = restartSteps();
    for (const auto& step : steps) {
        try {
            step.run(*this);
        } catch (const std::exception& e) {
            R51::logger().log(R51LogLevel::LOG_LEVEL_ERROR, REPORTER,
                              std::string("restart step failed: ") + step.name + ": " + e.what(),
                              "startReinitialize");
            // Counts failures in a row. The first failure asks for another restart; the second
            // shows the blocking popup instead and sets the count back to 0, so a restart asked
            // for after the popup again has one retry. Failure, success, failure does not bring up
            // the popup, because a completed table also clears the count.
            if (++failedRestarts_ >= 2) {
                backend::VessClientErrorReportManager::showGenericBlockingPopup(
                    1, backend::VessClientErrorReportManager::ASSETS_FAILED_HEADER,
                    backend::VessClientErrorReportManager::ASSETS_FAILED_BODY, true, true);
                failedRestarts_ = 0;
                return;
            }
            // Asked for through the shared request, so that it merges with a refresh that is
            // already waiting. The method then returns without trying the remaining rows, since
            // they build on what the failed one should have left behind.
            requestGameRefresh();
            return;
        }
    }
    // Reached when all rows have returned without throwing. This covers the restart table alone:
    // the loading it set going continues in callbacks, and a failure there does not count as a
    // failed restart.
    failedRestarts_ = 0;
}

// The first call makes the GPU stage and hands it to those who need it; later calls keep that
// stage and replace only gpuRoot_ under it. This is why the stage pointers held by other managers
// stay good over a soft restart, while anything built on the old gpuRoot_ does not.
void VessSharedGame::initializeGpuLayer() {
    if (!gpuStage_) {
        // An empty maker and a maker that returns nothing end alike, in the error below, which
        // startReinitialize counts as a failed restart. gpuStage_ is still null then, so the retry
        // calls the maker again.
        gpuStage_ = makeGpuStage_ ? makeGpuStage_() : nullptr;
        if (!gpuStage_) {
            throw platform::Error("no GPU stage to build the GPU layer on");
        }
        gpuStage_->setColor(0xFFFFFF);
        contextCreated_ = platform::gpu::ContextRegistry::instance().addEventListener(
            platform::gpu::Event::CONTEXT3D_CREATE, [this](platform::Event&) { onContextCreated(); });
        assets::utils::TimeWindowUtils::setStage(gpuStage_);
        vess::managers::GamePausedPopupManager::instance().setGpuStage(gpuStage_);
        // Opaque snapshots of the display list draw the GPU stage under it, or come out black there.
        vess::ui::managers::Stage3DCacheManager::instance().setGpuStage(gpuStage_->renderer(),
                                                                        gpuStage_.get());
    } else {
        // Drops the animations of the previous start, which would otherwise go on running on
        // objects under the root that is about to be removed.
        gpuStage_->juggler().purge();
        if (gpuRoot_) {
            gpuStage_->removeChild(gpuRoot_);
        }
    }
    // A fresh sprite gives the new start an empty GPU tree. It is put on the stage before the
    // layers are set up in it.
    gpuRoot_ = std::make_shared<platform::gpu::Sprite>();
    gpuStage_->addChild(gpuRoot_);
    vess::ui::LayerEnum::initializeStage3D(gpuRoot_);
}

// Sets the two flags that onContextCreated tests at the next context event. With
// deviceRestoresContext true, that event starts the handling of the texture upload; with false, it
// only clears the first flag again.
void VessSharedGame::markContextForRebuild(bool deviceRestoresContext) {
    isContextCreated_ = true;
    isDeviceContextRestored_ = deviceRestoresContext;
}

// When a rebuild was announced, this keeps the screen awake and reports that the upload has
// started. TEXTURE_UPLOADED then leads to onTexturesUploaded, which closes the splash popup after
// a delay and lets the screen sleep again.
void VessSharedGame::onContextCreated() {
    if (isContextCreated_ && isDeviceContextRestored_) {
        auto& bus = r51core::managers::GlobalEventManager::instance();
        // Subscribes before the started event goes out, so that an upload which finishes quickly
        // is still heard. The check keeps it to one subscription: after a second context loss, two
        // listeners would schedule two closings for the same upload.
        if (!texturesUploaded_.active()) {
            texturesUploaded_ = bus.addEventListener(r51core::events::TextureStateEvent::TEXTURE_UPLOADED,
                                                     [this](platform::Event&) { onTexturesUploaded(); });
        }
        // The re-upload runs in the background of the splash popup; the screen must not sleep on it.
        platform::NativeApplication::instance().setSystemIdleMode(
            platform::NativeApplication::IDLE_KEEP_AWAKE);
        r51core::events::TextureStateEvent started(
            r51core::events::TextureStateEvent::TEXTURE_UPLOAD_STARTED);
        bus.dispatchEvent(started);
    }
    // Cleared whichever way the test went, so a context event counts as a rebuild only after a new
    // call of markContextForRebuild. The other flag keeps its value but means nothing while this
    // one is false.
    isContextCreated_ = false;
}

// An upload that ends schedules its own delayed closing, and another may end before the first
// delay is over. Several tasks can therefore be waiting, which is why their ids are kept in a list
// for the destructor to cancel.
void VessSharedGame::onTexturesUploaded() {
    std::weak_ptr<VessSharedGame> weak = weak_from_this();
    auto& loop = platform::MainLoop::instance();
    const auto id = loop.callAfter(SPLASH_CLOSE_DELAY_MS, [weak] {
        auto self = weak.lock();
        if (!self) {
            return;
        }
        // Removes the ids of tasks that are no longer scheduled, so the list does not grow with
        // every context loss. Closings that are still waiting keep their ids and can still be
        // cancelled.
        std::erase_if(self->splashCloseTasks_, [](platform::MainLoop::TaskId task) {
            return !platform::MainLoop::instance().isScheduled(task);
        });
        // Ends what onContextCreated began: the popup goes, and the idle mode returns to normal.
        // Without the second call, the screen would stay awake after the upload.
        backend::VessDataManager::instance().closeSplashScreenPopupAndroid();
        platform::NativeApplication::instance().setSystemIdleMode(platform::NativeApplication::IDLE_NORMAL);
    });
    splashCloseTasks_.push_back(id);
}

void VessSharedGame::beginPreloaderGlue() {
    r51core::Preloader::initializationIfNoPreloader(*this);
}

void VessSharedGame::preInitialize() {
    // On this build the geo log goes to the backend the configuration comes from.
    r51core::Preloader::setGeoLogHost(vm::MobileBackendConfigManager::instance().geoLogHost());
    // The launch configuration of this start; the mobile entry's gates follow in onLaunchParameters.
    vm::LaunchConfiguration::instance().fetch([this](bool fromServer) { onLaunchParameters(fromServer); });
}

// The start goes on in both cases; fromServer decides only whether the overlay is taken away. It
// is hidden after onPreInitialize, so the base class and the root's additions have run by then.
void VessSharedGame::onLaunchParameters(bool fromServer) {
    onPreInitialize();
    // The offline set leads to the connection popup, which must be seen.
    if (!fromServer) {
        hideLoadingOverlay();
    }
}

// HOG_SCENE_FOLDER doubles as the mark that the paths are resolved: while it is unset,
// initializePaths runs. The root's additions come last because they read the flash vars and set up
// the loader and the loading screen for the work that follows.
void VessSharedGame::onPreInitialize() {
    Game::onPreInitialize();
    // Once per process: a soft restart keeps the scene roots it resolved first.
    if (!vess::HOG::helper::AssetPaths::HOG_SCENE_FOLDER) {
        vess::HOG::helper::AssetPaths::initializePaths();
    }
    runTable(*this, rootAdditionSteps());
}

// Registers the game's load profiles first, so that the name in the flash vars can be looked up
// among them, then hands the chosen one to the loading sequence. This happens anew at each start,
// since a restart may bring another configuration and with it another profile.
void VessSharedGame::pushProfiles() {
    backend::VessUserLoadProfileEnum::pushProfiles();
    // The player's tutorial progress, text or number as the configuration gives it.
    const auto& vars = getFlashVars();
    vess::tutorial::TutorialManager::instance().setTutorialStatusFromProfile(vars.get("tutorialInteractive"),
                                                                             vars.get("tutorialNewUser"));
    auto& decider = rm::DecideLoadingSequenceManager::instance();
    decider.reset();
    const std::string name = getFlashVars().get("userLoadProfile").asString();
    std::shared_ptr<rm::UserLoadProfileEnum> profile;
    try {
        profile = rm::UserLoadProfileEnum::fromString(name);
    } catch (const std::exception& e) {
        // An unknown profile would stop every start of this player: the first one is taken.
        R51::logger().log(R51LogLevel::LOG_LEVEL_ERROR, REPORTER, std::string(e.what()) + "; using init",
                          "pushProfiles");
        // This second lookup is not caught here, so INIT has to be among the profiles registered
        // at the top of the method.
        profile = rm::UserLoadProfileEnum::fromString(backend::VessUserLoadProfileEnum::INIT);
    }
    decider.initialize(profile);
}

// Sets the mode up afresh for each start, then gives it the function that loads what it has held
// back. The mode manager knows its descriptors only by a base type; turning them into assets for
// the loader happens in this function.
void VessSharedGame::setInitMode() {
    auto& mode = rm::InitModeManager::instance();
    mode.reset();
    mode.initialize(false);
    // What the minimal mode holds back is the asset layer's descriptors; they go to the loader
    // manager's main queue when the queue is flushed.
    mode.setDescriptorLoader([](const std::vector<rm::InitModeManager::Descriptor>& descriptors,
                                std::function<void()> onComplete) {
        auto& loader = r51core::assets::AssetsLoaderManager::instance();
        // The cast is not checked at run time. It is right only as long as everything queued in
        // the mode manager is an asset descriptor, so a new kind of descriptor would need its own
        // handling here.
        for (const auto& d : descriptors) {
            loader.add(std::static_pointer_cast<r51core::assets::AssetDescriptor>(d));
        }
        // Both callbacks given to start run this one completion, so whichever is called lets the
        // waiting code go on. It sits in a shared_ptr so that the two lambdas use the same
        // function object, and the guard ties it to the start that asked for it.
        auto done = std::make_shared<std::function<void()>>(Game::guard(std::move(onComplete)));
        loader.start([done](platform::Event*) { (*done)(); }, [done](platform::Event*) { (*done)(); });
    });
}

void VessSharedGame::initPopupManager() {
    // Paused: popups asked for from now on wait until the loading overlay enables the queue.
    vess::ui::popups::PopupManagerBV::instance().initialize();
}

// Chains its loads through nested callbacks: the player's P0 data, then the static data, then the
// managers fed from P0, and at the end afterStaticData. The texts load beside this chain and are
// waited for only afterwards, in waitForTexts.
void VessSharedGame::initGameXmlStaticDataManager() {
    auto& texts = rm::I18nManager::instance();
    // Set before initialize, so that the manager has a way to read its files from its first
    // request on.
    texts.setTextLoader([](const std::string& path, std::function<void(std::optional<std::string>)> done) {
        vm::util::AssetStaticDataFileLoader::loadText(path, std::move(done));
    });
    texts.initialize();
    // The records' titles and descriptions (scenes, their objects, quests) read the same store.
    backend::VO::TextLookup::setProvider([](const std::string& key, const std::string& group) {
        return rm::I18nManager::instance().getTextByKeyAndGroup(key, group);
    });
    auto& registry = vm::VessXmlStaticDataManager::instance();
    // The loader has to be in place before the registry's initialize, which runs in the callback
    // below once the P0 data has arrived.
    registry.setLoader(std::make_shared<vm::util::AssetStaticDataFileLoader>());
    std::weak_ptr<VessSharedGame> weak = weak_from_this();
    // The guard and the weak pointer cover different things. The guard ties a callback to the
    // start that made it, so a late answer from an overtaken start does not carry on with old
    // data; the weak pointer covers the case that the root itself has gone.
    vm::UserP0DataManager::instance().getUserP0Data(Game::guard([weak] {
        vm::VessXmlStaticDataManager::instance().initialize(Game::guard([weak] {
            vm::UserP0DataManager::instance().initializeP0DataManagers(Game::guard([weak] {
                if (auto game = weak.lock()) {
                    game->afterStaticData();
                }
            }));
        }));
    }));
}

// The registry is brought up to date before the wait, because the main managers may be initialised
// from inside waitForTexts when the texts are already there.
void VessSharedGame::afterStaticData() {
    vm::VessXmlStaticDataManager::instance().updateStaticData();
    waitForTexts();
}

// Polls for the texts: while they are not ready it queues itself again through the process
// manager, and once they are it goes on to the main managers. mainManagersRun_ stops a second wait
// in the same start from initialising the managers twice. The guard keeps a wait left over from an
// earlier start from carrying on in this one.
void VessSharedGame::waitForTexts() {
    if (mainManagersRun_) {
        return;
    }
    if (!rm::I18nManager::instance().isInited()) {
        rm::ProcessManager::instance().callLater(Game::guard([this] { waitForTexts(); }));
        return;
    }
    initMainManagers();
}

void VessSharedGame::initializeGameAssetsDownloadManager() {
    auto& download = vm::VessAssetsDownloadManager::instance();
    if (!download.isInitDone()) {
        download.initialize();
        return;
    }
    // Once per process the download starts; every later start reset the loader manager under it,
    // so what that dropped or what failed is asked for again, or the asset part could never reach
    // 80 and the start never 100.
    (void)download.rearm();
}

bool VessSharedGame::isloadStartedForAssets() const {
    return vm::VessAssetsDownloadManager::instance().loadStartedForAssets();
}

int VessSharedGame::getPercentAssetsDownloaded() const {
    return vm::VessAssetsDownloadManager::instance().getPercentAssetsDownloaded();
}

// Adds 10 for the static data and 10 for the player's P1 data to the asset part. Assets at 80 with
// only the static data ready give 90, and with both ready 100. The sum is not capped here, so it
// stays within 100 only for an asset part of at most 80.
int VessSharedGame::checkResourcePartPercent(int assetsPercent) const {
    int p = assetsPercent;
    if (vm::VessXmlStaticDataManager::instance().isReady()) {
        p += 10;
    }
    if (vm::UserInitialDataManager::instance().isP1Ready()) {
        p += 10;
    }
    return p;
}

// The flag is set before the table runs, so a call of waitForTexts that arrives while the rows are
// running returns at once instead of starting the table again.
void VessSharedGame::initMainManagers() {
    mainManagersRun_ = true;
    runTable(*this, mainManagerSteps());
}

void VessSharedGame::onCatalogUnavailable() {
    backend::VessClientErrorReportManager::instance().showAssetLoadingFailedPopup();
}

// The counter goes up only after all rows have returned; an exception from one leaves it unchanged
// and goes on to the caller. A reader can therefore take a higher count as a start that ran to its
// end.
void VessSharedGame::startup() {
    runTable(*this, startupSteps());
    ++startupsReached_;
    log("startup", "startup");
}

} // namespace vess
