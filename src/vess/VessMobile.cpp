#include "vess/VessMobile.h"

#include "backend/VessDataManager.h"
#include "backend/seams/SeamRegistry.h"
#include "extensions/device/DeviceContext.h"
#include "platform/display/NativeApplication.h"
#include "platform/gpu/Stage.h"
#include "platform/net/StatusEvent.h"
#include "platform/net/URLMonitor.h"
#include "r51core/Game.h"
#include "r51core/R51.h"
#include "r51core/R51LogLevel.h"
#include "r51core/backend/managers/TrackerWrapper.h"
#include "r51core/managers/DeviceConfigManager.h"
#include "vess/HOG/ui/hud/BaseHOGSceneTopHudShared.h"
#include "vess/UserState.h"
#include "vess/audio/AudioConstants.h"
#include "vess/audio/AudioManager.h"
#include "vess/device/MobileEntry.h"
#include "vess/device/mobile/MobileDeviceAudio.h"
#include "vess/device/mobile/MobileDeviceInfo.h"
#include "vess/managers/GamePausedPopupManager.h"
#include "vess/managers/MobileBackendConfigManager.h"
#include "vess/managers/NativeConsentDialogs.h"
#include "vess/managers/nativeExtensions/VessNativeExtensionManager.h"
#include "vess/managers/notifications/GameNotificationManager.h"
#include "vess/tutorial/TutorialManager.h"
#include "vess/ui/overlays/SplashOverlayComponent.h"
#include "vess/ui/popups/managers/PopupBackKeyContext.h"
#include "vess/ui/popups/managers/PopupExitAlert.h"

namespace vess {

class VessMobile::BackKeyContextSlot final : public device::IBackKeyContext {
public:
    device::IBackKeyContext* installed = nullptr;
    device::NoBackKeyContext none;
    // The popups answer for themselves; the installed context answers for the overlay and the scene.
    ui::popups::PopupBackKeyContext popups{none};

    // An installed context answers for the overlay (tests stand in for it); else the splash does.
    [[nodiscard]] bool isLoadingOverlayHidden() const override {
        return installed ? installed->isLoadingOverlayHidden()
                         : ui::overlays::SplashOverlayComponent::_isHide();
    }
    // The tutorial answers for itself, whatever context is installed.
    [[nodiscard]] bool isTutorialPlaying() const override {
        return tutorial::TutorialManager::instance().isTutorialPlaying();
    }
    [[nodiscard]] bool isFirstTutorialPlayed() const override {
        return tutorial::TutorialManager::instance().isFirstTutorialPlayed();
    }
    [[nodiscard]] device::StagedPopupKind kindOf(const PopupPtr& p) const override {
        return popups.kindOf(p);
    }
    [[nodiscard]] bool pagedPopupHasView(const PopupPtr& p) const override {
        return popups.pagedPopupHasView(p);
    }
    [[nodiscard]] int pagedPopupHistoryLength(const PopupPtr& p) const override {
        return popups.pagedPopupHistoryLength(p);
    }
    void showLastView(const PopupPtr& p) override { popups.showLastView(p); }
    [[nodiscard]] bool closableByBackKey(const PopupPtr& p) const override {
        return popups.closableByBackKey(p);
    }
    // An installed context answers for the scene too (tests stand in for it); else the scene's top
    // HUD does, whose class-wide state says whether a scene is ready for the back key.
    [[nodiscard]] bool checkSceneRunning() const override {
        return installed ? installed->checkSceneRunning()
                         : HOG::ui::hud::BaseHOGSceneTopHudShared::checkSceneRunning();
    }
    void resumeSceneAndroid() override {
        if (installed) {
            installed->resumeSceneAndroid();
        } else {
            HOG::ui::hud::BaseHOGSceneTopHudShared::resumeSceneAndroid();
        }
    }
    bool exitSceneAndroid() override {
        return installed ? installed->exitSceneAndroid()
                         : HOG::ui::hud::BaseHOGSceneTopHudShared::exitSceneAndroid();
    }
};

VessMobile::VessMobile(platform::Stage& stage, GpuStageMaker gpuStage, device::DeviceOs os)
    : VessSharedGame(stage, std::move(gpuStage)), os_(os),
      backKeyContext_(std::make_unique<BackKeyContextSlot>()),
      exitAlert_(std::make_unique<ui::popups::PopupExitAlert>()),
      dialogs_(std::make_unique<managers::NativeConsentDialogs>()), exitConfirmation_(stage, *exitAlert_),
      backKey_(stage, *backKeyContext_, exitConfirmation_), lifecycle_(stage, *this, os),
      updatePrompts_(*this), consentChain_(os, *dialogs_, *this) {
    device::MobileEntry::initDCM();
    setAudioFocus(true);
    platform::NativeApplication::instance().setSystemIdleMode(platform::NativeApplication::IDLE_KEEP_AWAKE);
    startConnectivityMonitor();
    lifecycle_.listen();
    updatePrompts_.registerVersionCallbacks();
}

VessMobile::~VessMobile() {
    monitorStatus_ = platform::ScopedListener();
    // The data manager outlives the game; its version checks must not call into a gone one.
    backend::VessDataManager::instance().setCallBackForMajorVersionChange(nullptr, nullptr, nullptr);
}

void VessMobile::startConnectivityMonitor() {
    std::string builtIn;
    try {
        builtIn = managers::MobileBackendConfigManager::instance().probeUrl();
    } catch (const std::exception& e) {
        // A package without its pages address cannot start anyway; the configuration fetch says so.
        r51core::R51::logger().log(0, "VessMobile", std::string("no connectivity probe: ") + e.what());
        return;
    }
    // The texts are not loaded yet, so this is the built-in address.
    monitor_ = std::make_unique<platform::net::URLMonitor>(device::MobileEntry::probeUrl(builtIn));
    monitorStatus_ = monitor_->addEventListener(platform::net::StatusEvent::STATUS, [this](platform::Event&) {
        if (!monitor_->available()) {
            backend::VessDataManager::instance().showSuccessivePingFailPopup();
        }
    });
    monitor_->start();
}

std::string VessMobile::getAppVersion() const {
    return r51core::managers::DeviceConfigManager::instance().getAppVersion();
}

void VessMobile::setBackKeyContext(device::IBackKeyContext* context) {
    backKeyContext_->installed = context;
}

void VessMobile::onLaunchParameters(bool fromServer) {
    fromServer_ = fromServer;
    // The consents follow a configuration the server gave; the offline set goes straight on.
    if (fromServer && device::ConsentChain::runsOn(os_)) {
        consentChain_.start(r51core::Game::getFlashVars());
        return;
    }
    afterConsents();
}

void VessMobile::onConsentsSettled() {
    afterConsents();
}

void VessMobile::afterConsents() {
    const auto required = device::UpdatePrompts::requiredVersion(r51core::Game::getFlashVars());
    if (updatePrompts_.showUpdatePopupIfNeeded(required)) {
        stoppedForUpdate_ = true;
        r51core::R51::logger().log(0, "VessMobile", "version " + *required + " is required: the start stops");
        return;
    }
    // The install announcement sends the device's identifiers: only once the consents of a
    // configuration from the server are settled, never after an offline start.
    if (fromServer_) {
        managers::nativeExtensions::VessNativeExtensionManager::instance().initializeKochava(true);
    }
    VessSharedGame::onLaunchParameters(fromServer_);
    if (!r51core::managers::DeviceConfigManager::instance().checkNetwork()) {
        backend::VessDataManager::instance().showSuccessivePingFailPopup();
    }
    // One listener for the process: a soft restart passes here again and must not add a second.
    if (!activationTracking_.active()) {
        activationTracking_ = platform::NativeApplication::instance().addEventListener(
            platform::Event::ACTIVATE, [](platform::Event&) {
                const auto& user = vess::UserState::instance();
                r51core::backend::managers::TrackerWrapper::trackAppActivation(user.level(), user.xp());
            });
    }
}

void VessMobile::worldLoaded() {
    VessSharedGame::worldLoaded();
    if (!r51core::Game::flashVarsInited()) {
        return;
    }
    (void)updatePrompts_.showLatestPopupIfNeeded(
        device::UpdatePrompts::latestVersion(r51core::Game::getFlashVars()));
}

void VessMobile::setNotificationsEnabled(bool enabled) {
    managers::notifications::GameNotificationManager::instance().setEnabled(enabled);
}

void VessMobile::forceGameClose() {
    device::ExitConfirmation::forceGameClose();
}

bool VessMobile::isTutorialPlaying() const {
    return tutorial::TutorialManager::instance().isTutorialPlaying();
}

bool VessMobile::isFirstTutorialPlayed() const {
    return tutorial::TutorialManager::instance().isFirstTutorialPlayed();
}

void VessMobile::prepareForUpdatePopup(bool forced) {
    // The forced check runs before the framework sequence of the start it stops.
    initFramework();
    // The optional form opens in a running game, whose loader must keep what it holds.
    if (forced) {
        initAssetCatalogAndLoader();
        initPopupManager();
    }
}

void VessMobile::setGamePlaying(bool playing) {
    managers::GamePausedPopupManager::instance().isGamePlaying = playing;
}

void VessMobile::hidePausePopup() {
    managers::GamePausedPopupManager::instance().hidePopup();
}

void VessMobile::prepareContextRebuild(bool isDeviceContextRestored) {
    markContextForRebuild(isDeviceContextRestored);
}

void VessMobile::setRendering(bool running) {
    if (const auto& gpu = gpuStage()) {
        running ? gpu->start() : gpu->stop();
    }
}

void VessMobile::setAudioActive(bool active) {
    audio::AudioManager::instance().isGameActive(active);
}

void VessMobile::muteAll() {
    audio::AudioManager::instance().Mute(audio::AudioConstants::ALL);
}

bool VessMobile::isExternalMusicPlaying() const {
    return device::mobile::MobileDeviceAudio::instance().isExternalMusicPlaying();
}

void VessMobile::restoreAudioSettings() {
    audio::AudioManager::instance().RestoreSettings();
}

void VessMobile::setAudioFocus(bool gained) {
    // The device extension's focus calls act on Android only; elsewhere its device does nothing.
    try {
        auto& context = device::mobile::MobileDeviceInfo::instance().context();
        if (gained) {
            (void)context.androidAudioGainFocus();
        } else {
            context.androidAudioAbandonFocus();
        }
    } catch (const std::exception& e) {
        r51core::R51::logger().log(r51core::R51LogLevel::LOG_LEVEL_WARNING, "VessMobile",
                                   std::string("audio focus unchanged: ") + e.what());
    }
}

} // namespace vess
